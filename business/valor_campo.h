#pragma once
// Field values as the workstations exchange them in text files (the answer
// to an invoice request, and whoever reads it back): numbers with the
// workstation's decimal separator, no thousands separator and no trailing
// zeros ("12,5", "3"); dates dd/mm/yyyy, date-times dd/mm/yyyy hh:mm:ss,
// times hh:mm:ss; booleans "True"/"False"; NULL empty; char(n) without its
// padding; every other value in its text form.
#include <QString>

#include "foundation/db/dataset.h"
#include "foundation/db/valor.h"
#include "foundation/decimal.h"

class ResultadoPg;

QString TextoValorCampo(TFieldType tipo, const Valor& valor);
// The same with a decimal separator of the caller's (files whose format
// fixes it).
QString TextoValorCampo(TFieldType tipo, const Valor& valor, QChar separadorDecimal);
// The value at (linha, coluna) of a result, by the column's type.
QString TextoValorCampo(const ResultadoPg& r, int linha, int coluna);
// A money or quantity value in the same form.
QString TextoValorCampo(const Decimal& valor);
// Reading back what TextoValorCampo wrote for a number ("" reads 0);
// nullopt for text that is not one.
std::optional<Decimal> LerValorCampo(const QString& texto);
