#pragma once
// A table's nearest row for a typed value: the first row, in the order of
// its index fields, whose first index field begins with the value (without
// regard to case) or, when none does, the first one that sorts at or after
// it; the last row when every row sorts before it.  Each is one keyed query
// on the server, never a walk through the rows.
#include <QString>

class Tabela;

void IrParaMaisProximo(Tabela& t, const QString& valor);
