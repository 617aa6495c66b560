#pragma once
// Adds to a table the rows of a list that it does not have yet.
#include <QStringList>

// Each line holds items separated by ";".  The line's first item is looked
// up in the table (by the index fields when given, else by the column at
// position primeiro); when it is missing a row is inserted whose columns
// primeiro .. ultimo-1 (counted from 0, in the table's column order) take
// the line's items in turn, each text cut to its column's size.  A row that
// cannot be posted is cancelled and the next line follows.  Inside an open
// transaction each row runs under a savepoint, so a refused row does not
// spoil the caller's transaction.  The list is emptied at the end.  A table
// that cannot be opened raises.
void InserirLinhasFaltantes(const QString& tabela, QStringList& linhas, int ultimo, const QString& indice,
                            int primeiro);
