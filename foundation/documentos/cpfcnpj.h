#pragma once
#include <QString>

// True for an empty text and for a CPF (11 digits) or CNPJ (14 digits) whose
// two check digits are right; points, dashes, slashes and surrounding blanks
// are ignored, any other character makes it invalid.
bool ValidarCpfCnpj(const QString& texto);
