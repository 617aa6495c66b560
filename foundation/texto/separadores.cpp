#include "foundation/texto/separadores.h"

#include "foundation/sessao/sessao.h"

namespace {
// A null character stands for "none" (a locale that does not group thousands).
QString Texto(QChar c) { return c.isNull() ? QString() : QString(c); }
}  // namespace

QString SeparadorDecimalAtual() { return Texto(SeparadorDecimal); }
QString SeparadorMilharAtual() { return Texto(SeparadorMilhar); }
