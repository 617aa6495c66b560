#include "foundation/db/identificador.h"

#include <QRegularExpression>

#include "foundation/erros.h"

QString NomeSimples(const QString& nome) {
  static const QRegularExpression padrao(QStringLiteral("^[a-z_][a-z0-9_$]{0,62}$"));
  QString n = nome.trimmed().toLower();
  if (!padrao.match(n).hasMatch())
    throw EDatabaseError(EDatabaseError::Tipo::Outro, QStringLiteral("Nome inválido: '%1'").arg(nome), QString(), nome);
  return n;
}

QString Identificador(const QString& nome) { return Aspas(NomeSimples(nome)); }

QString Aspas(const QString& n) { return u'"' + QString(n).replace(u'"', QStringLiteral("\"\"")) + u'"'; }
