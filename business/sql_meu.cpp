#include "business/sql_meu.h"

#include <QStringList>
#include <QVarLengthArray>
#include <vector>

#include "business/codigos_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/erros.h"

ResultadoPg ExecutarMeu(const QString& sql, const QVariantList& valores) {
  if (!Conexao)
    throw EDatabaseError(EDatabaseError::Tipo::EstadoInvalido, QStringLiteral("Não há conexão com o banco de dados"));
  std::vector<Valor> parametros;
  parametros.reserve(valores.size());
  for (const QVariant& v : valores) parametros.push_back(ValorDeVariant(v));
  return ExecutarPg(*Conexao, sql, parametros);
}

namespace {

// A number as the server sends it, read without a string on the heap; a
// value that is not plain ASCII goes the long way.
using NumeroAsciiMeu = QVarLengthArray<char16_t, 64>;

bool LerAsciiMeu(const ResultadoPg& r, int linha, int coluna, NumeroAsciiMeu& u) {
  const QByteArrayView b = r.Bytes(linha, coluna);
  u.resize(b.size());
  for (qsizetype i = 0; i < b.size(); ++i) {
    const auto c = static_cast<unsigned char>(b[i]);
    if (c >= 0x80) return false;
    u[i] = char16_t(c);
  }
  return true;
}

}  // namespace

Decimal DecimalEm(const ResultadoPg& r, int linha, int coluna) {
  if (r.Nulo(linha, coluna)) return Decimal();
  NumeroAsciiMeu u;
  if (LerAsciiMeu(r, linha, coluna, u))
    return Decimal::LerSimples(QStringView(u.data(), u.size()).trimmed()).value_or(Decimal());
  return Decimal::LerSimples(r.Texto(linha, coluna).trimmed()).value_or(Decimal());
}

int InteiroEm(const ResultadoPg& r, int linha, int coluna) {
  if (r.Nulo(linha, coluna)) return 0;
  NumeroAsciiMeu u;
  if (LerAsciiMeu(r, linha, coluna, u)) return QStringView(u.data(), u.size()).trimmed().toInt();
  return r.Texto(linha, coluna).trimmed().toInt();
}

QString TextoEm(const ResultadoPg& r, int linha, int coluna) {
  QString t = r.Nulo(linha, coluna) ? QString() : r.Texto(linha, coluna);
  while (t.endsWith(u' ')) t.chop(1);
  return t;
}

QString TextosRepetidosEm::operator()(const ResultadoPg& r, int linha, int coluna) {
  if (r.Nulo(linha, coluna)) return QString();
  const QByteArrayView b = r.Bytes(linha, coluna);
  const std::string_view bytes(b.data(), std::size_t(b.size()));
  const auto achado = lidos_.find(bytes);
  if (achado != lidos_.end()) return achado->second;
  return lidos_.emplace(std::string(bytes), TextoEm(r, linha, coluna)).first->second;
}

// The lists of codes of codigos_meu.h.
QList<long long> CodigosMeu(const QString& sql, const QVariantList& valores) {
  const ResultadoPg r = ExecutarMeu(sql, valores);
  QList<long long> codigos;
  for (int i = 0; i < r.Linhas(); ++i) codigos << TextoEm(r, i, 0).toLongLong();
  return codigos;
}

QString ArrayCodigosMeu(const QList<long long>& codigos) {
  QStringList t;
  for (long long c : codigos) t << QString::number(c);
  return QStringLiteral("{%1}").arg(t.join(u','));
}

QString ArrayListaDigitadaMeu(const QString& lista) {
  QStringList itens;
  for (QString item : lista.split(u',', Qt::SkipEmptyParts)) {
    item = item.trimmed();
    if (item.isEmpty()) continue;
    item.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    itens << u'"' + item + u'"';
  }
  return u'{' + itens.join(u',') + u'}';
}
