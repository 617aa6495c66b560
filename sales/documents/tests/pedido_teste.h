#pragma once
// Shared by the customer order's tests: several statements in one text,
// split at the ";" that lie outside "$$" function bodies (the server takes
// one statement per prepared command).
#include <QString>
#include <QStringList>

#include "foundation/db/conexao.h"

namespace {

inline void ExecutarVariosPedido(TConexao& c, const QString& sql) {
  QString atual;
  bool corpo = false;
  for (int i = 0; i < sql.size(); ++i) {
    if (sql.mid(i, 2) == QLatin1String("$$")) corpo = !corpo;
    if (sql[i] == u';' && !corpo) {
      if (!atual.trimmed().isEmpty()) c.ExecSQL(atual);
      atual.clear();
    } else {
      atual += sql[i];
    }
  }
  if (!atual.trimmed().isEmpty()) c.ExecSQL(atual);
}

}  // namespace
