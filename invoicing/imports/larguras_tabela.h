#pragma once
// The declared widths of a table's text columns, as the server has them:
// a text taken from someone else's file is cut to fit its column instead of
// failing the statement (and with it the whole file).
#include <QHash>
#include <QString>

class LargurasTabela {
public:
  explicit LargurasTabela(const QString& tabela);
  // The text cut to the column's width; unchanged for a column without one.
  QString Cortar(const QString& coluna, const QString& texto) const;

private:
  QHash<QString, int> larguras_;   // by lower-case column name
};
