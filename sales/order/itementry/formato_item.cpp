#include "sales/order/itementry/formato_item.h"

#include <QRegularExpression>

#include "foundation/sessao/sessao.h"

namespace {
// The Brazilian text of Decimal::Formatar in the session's separators.
QString SeparadoresDaSessaoItem(const QString& brasileiro) {
  QString r;
  r.reserve(brasileiro.size());
  for (QChar c : brasileiro) {
    if (c == QLatin1Char(','))
      r += SeparadorDecimal;
    else if (c == QLatin1Char('.')) {
      if (!SeparadorMilhar.isNull()) r += SeparadorMilhar;
    } else
      r += c;
  }
  return r;
}
}  // namespace

QString FormatarValorItem(const QString& formato, const Decimal& valor) {
  static const QRegularExpression re(QStringLiteral("%(-?)(\\d*)(?:\\.(\\d+))?([fFnN])"));
  const QRegularExpressionMatch m = re.match(formato);
  if (!m.hasMatch()) return valor.TextoSimples();
  const bool esquerda = !m.captured(1).isEmpty();
  const int largura = m.captured(2).toInt();
  const int casas = m.captured(3).isEmpty() ? 2 : qBound(0, m.captured(3).toInt(), 4);
  const bool milhar = m.captured(4).compare(QLatin1String("n"), Qt::CaseInsensitive) == 0;
  QString numero = SeparadoresDaSessaoItem(valor.Arredondar(casas).Formatar(casas, milhar));
  if (numero.size() < largura)
    numero = esquerda ? numero.leftJustified(largura) : numero.rightJustified(largura);
  return formato.left(m.capturedStart()) + numero + formato.mid(m.capturedEnd());
}

int LarguraFormatoItem(const QString& formato) {
  static const QRegularExpression re(QStringLiteral("%-?(\\d+)\\."));
  const QRegularExpressionMatch m = re.match(formato);
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}
