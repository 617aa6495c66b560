#include "sales/order/itementry/formato_item.h"

#include <QHash>
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "foundation/sessao/sessao.h"

namespace {
bool DigitoFormato(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The digits of the rounded magnitude, from the right, into fim: the
// places, the session's decimal separator, the whole part with the
// session's thousands separator; returns where the text starts.
QChar* DigitosValorItem(std::uint64_t bruto, int casas, bool milhar, QChar* fim) {
  QChar* p = fim;
  if (casas > 0) {
    std::uint64_t fracao = bruto % std::uint64_t(Decimal::Escala);
    for (int i = casas; i < 4; ++i) fracao /= 10;
    for (int i = 0; i < casas; ++i, fracao /= 10) *--p = QLatin1Char(char('0' + fracao % 10));
    *--p = SeparadorDecimal;
  }
  std::uint64_t inteiro = bruto / std::uint64_t(Decimal::Escala);
  const bool separar = milhar && !SeparadorMilhar.isNull();
  for (int n = 0;; ++n, inteiro /= 10) {
    if (n > 0 && n % 3 == 0 && separar) *--p = SeparadorMilhar;
    *--p = QLatin1Char(char('0' + inteiro % 10));
    if (inteiro < 10) break;
  }
  return p;
}
}  // namespace

// A format as "%-12.2n": the first "%[-][width][.places](f|F|n|N)" of the
// text gives the number's place in it, its width, places and thousands
// separator.
FormatoValorItem::FormatoValorItem(const QString& formato) : formato_(formato) {
  for (qsizetype p = formato.indexOf(u'%'); p >= 0; p = formato.indexOf(u'%', p + 1)) {
    qsizetype i = p + 1;
    const qsizetype n = formato.size();
    esquerda_ = i < n && formato[i] == QLatin1Char('-');
    if (esquerda_) ++i;
    const qsizetype inicioLargura = i;
    while (i < n && DigitoFormato(formato[i])) ++i;
    largura_ = formato.mid(inicioLargura, i - inicioLargura).toInt();
    casas_ = 2;
    if (i + 1 < n && formato[i] == QLatin1Char('.') && DigitoFormato(formato[i + 1])) {
      const qsizetype inicioCasas = ++i;
      while (i < n && DigitoFormato(formato[i])) ++i;
      casas_ = qBound(0, formato.mid(inicioCasas, i - inicioCasas).toInt(), 4);
    }
    if (i >= n) continue;
    const QChar tipo = formato[i].toLower();
    if (tipo != QLatin1Char('f') && tipo != QLatin1Char('n')) continue;
    milhar_ = tipo == QLatin1Char('n');
    valido_ = true;
    inicio_ = p;
    fim_ = i + 1;
    return;
  }
}

// Halves away from zero; blanks on the left (or the right) up to the width.
QString FormatoValorItem::Aplicar(const Decimal& valor) const {
  if (!valido_) return valor.TextoSimples();
  const std::int64_t arredondado = valor.Arredondar(casas_).Bruto();
  const bool negativo = arredondado < 0;
  const std::uint64_t magnitude =
      negativo ? 0 - static_cast<std::uint64_t>(arredondado) : static_cast<std::uint64_t>(arredondado);
  QChar digitos[48];
  QChar* fim = digitos + std::size(digitos);
  QChar* inicio = DigitosValorItem(magnitude, casas_, milhar_, fim);
  if (negativo) *--inicio = QLatin1Char('-');
  const qsizetype tamanho = fim - inicio, brancos = std::max<qsizetype>(0, largura_ - tamanho);
  const bool sozinho = inicio_ == 0 && fim_ == formato_.size();
  QString texto;
  texto.reserve(tamanho + brancos + (sozinho ? 0 : formato_.size()));
  if (!sozinho) texto += QStringView(formato_).left(inicio_);
  if (!esquerda_) texto.append(QString(brancos, u' '));
  texto.append(inicio, tamanho);
  if (esquerda_) texto.append(QString(brancos, u' '));
  if (!sozinho) texto += QStringView(formato_).mid(fim_);
  return texto;
}

namespace {
// Reports format thousands of values with a few formats: each is read once.
const FormatoValorItem& FormatoItemEmCache(const QString& formato) {
  thread_local QHash<QString, FormatoValorItem> lidos;
  auto it = lidos.constFind(formato);
  if (it == lidos.cend()) {
    if (lidos.size() > 256) lidos.clear();
    it = lidos.insert(formato, FormatoValorItem(formato));
  }
  return *it;
}
}  // namespace

QString FormatarValorItem(const QString& formato, const Decimal& valor) {
  return FormatoItemEmCache(formato).Aplicar(valor);
}

QString FormatarValorItemLiteral(const char* literal, const Decimal& valor) {
  thread_local QHash<const char*, FormatoValorItem> lidos;
  auto it = lidos.constFind(literal);
  if (it == lidos.cend()) it = lidos.insert(literal, FormatoValorItem(QString::fromLatin1(literal)));
  return it->Aplicar(valor);
}

// The width of the first "%[-]width." of the text; 0 when there is none.
int LarguraFormatoItem(const QString& formato) {
  for (qsizetype p = formato.indexOf(u'%'); p >= 0; p = formato.indexOf(u'%', p + 1)) {
    qsizetype i = p + 1;
    if (i < formato.size() && formato[i] == QLatin1Char('-')) ++i;
    const qsizetype inicio = i;
    while (i < formato.size() && DigitoFormato(formato[i])) ++i;
    if (i > inicio && i < formato.size() && formato[i] == QLatin1Char('.')) return formato.mid(inicio, i - inicio).toInt();
  }
  return 0;
}
