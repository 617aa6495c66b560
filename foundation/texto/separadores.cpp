#include "foundation/texto/separadores.h"

#include "foundation/sessao/sessao.h"

namespace {
// A null character stands for "none" (a locale that does not group thousands).
QString Texto(QChar c) { return c.isNull() ? QString() : QString(c); }
}  // namespace

QString SeparadorDecimalAtual() { return Texto(SeparadorDecimal); }
QString SeparadorMilharAtual() { return Texto(SeparadorMilhar); }

QString AgruparMilhares(const QString& digitos) {
  QString r = digitos;
  const QString milhar = SeparadorMilharAtual();
  if (milhar.isEmpty()) return r;
  for (qsizetype i = r.size() - 3; i > 0; i -= 3) r.insert(i, milhar);
  return r;
}
