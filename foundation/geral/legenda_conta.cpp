#include "foundation/geral/legenda_conta.h"

QString LegendaConta(const QString& cod, const QString& codBan, const QString& age, const QString& cc) {
  return u'(' + cod.trimmed() + QStringLiteral(") Ban") + codBan.trimmed().rightJustified(3, u'0') + QStringLiteral(" Age") +
         age.trimmed() + QStringLiteral(" CC") + cc.trimmed() + u' ';
}
