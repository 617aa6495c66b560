#pragma once
// Deleted records stay in their table with `ativo` off: the forms and the
// lookup show only the rows whose `ativo` is 1 or was never set, and a new
// or recovered record gets it on.
#include <QString>

class TField;

extern const QString kFiltroAtivos;   // "(ativo = 1 OR ativo is null)"

// The field on: true for a boolean column, 1 for an integer one.
void LigarAtivo(TField& ativo);
