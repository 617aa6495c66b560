#pragma once
// "Duplicar Configuração" of the CFOP register: the rules shown for one
// product class copied to another class under the tax typed.
#include <QString>
#include <vector>

// Copies the rules `regras` (their `cod`) with the class `classeDestino`
// and the tax `codigoImposto`: CFOP, state, billing type (an empty one stays
// empty), rates, base, deferral, MVA and situation as they are; `Obs` is
// not copied.  The tax code must be a whole number of a registered tax,
// else a message and false before anything is written.  All copies are one
// statement: a copy the server refuses leaves none.
bool DuplicarRegrasImposto(const std::vector<int>& regras, const QString& classeDestino,
                           const QString& codigoImposto);
