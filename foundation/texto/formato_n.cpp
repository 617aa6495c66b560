#include "foundation/texto/formato_n.h"

#include <charconv>
#include <cmath>

#include "foundation/texto/separadores.h"

namespace {
// "-1234.50": two decimals, halves away from zero, never "-0.00".
QString DuasCasas(long double valor) {
  long double arredondado = std::round(valor * 100.0L) / 100.0L;
  if (arredondado == 0) arredondado = 0;   // drops the sign of -0
  char texto[128];
  const auto r = std::to_chars(texto, texto + sizeof texto, arredondado, std::chars_format::fixed, 2);
  if (r.ec != std::errc()) return QStringLiteral("0.00");
  return QString::fromLatin1(texto, r.ptr - texto);
}

QString Escrever(long double valor, bool agrupar) {
  const QString simples = DuasCasas(valor);
  const bool negativo = simples.startsWith(u'-');
  const qsizetype ponto = simples.indexOf(u'.');
  QString inteiros = simples.mid(negativo ? 1 : 0, ponto - (negativo ? 1 : 0));
  if (agrupar) inteiros = AgruparMilhares(inteiros);
  return (negativo ? QStringLiteral("-") : QString()) + inteiros + SeparadorDecimalAtual() + simples.mid(ponto + 1);
}
}  // namespace

QString FormatoN(long double valor, int largura) {
  const QString texto = Escrever(valor, true);
  return largura > 0 ? texto.rightJustified(largura, u' ') : texto;
}

QString FormatoNDecimal(const Decimal& valor, int largura) {
  return FormatoN(static_cast<long double>(valor.Arredondar(2).ParaDouble()), largura);
}

QString FormatoF2(long double valor) { return Escrever(valor, false); }

bool LerNumeroLongo(const QString& texto, long double& valor) {
  QString limpo = texto.trimmed();
  const QString milhar = SeparadorMilharAtual();
  if (!milhar.isEmpty()) limpo.remove(milhar);
  limpo.remove(u' ');
  const QString decimal = SeparadorDecimalAtual();
  if (decimal != QLatin1String(".")) {
    if (limpo.contains(u'.')) return false;
    limpo.replace(decimal, QStringLiteral("."));
  }
  if (limpo.startsWith(u'+')) limpo.remove(0, 1);
  const QByteArray bytes = limpo.toLatin1();
  if (bytes.isEmpty() || limpo.size() != bytes.size()) return false;
  long double v = 0;
  const auto r = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), v, std::chars_format::fixed);
  if (r.ec != std::errc() || r.ptr != bytes.constData() + bytes.size()) return false;
  valor = v;
  return true;
}
