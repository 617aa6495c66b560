#pragma once
// Amounts and counts in Portuguese words, upper case (receipts, promissory
// notes, contracts, cheques).  Exact to the cent: the value is money.
#include <QString>

#include "foundation/decimal.h"

// genero "F" writes the feminine forms ("UMA", "DUAS", "DUZENTAS").  The
// unit and cent words may be empty (plain counts) or any noun pair
// ("REAL"/"REAIS", "METRO"/"METROS").  The value is rounded to cents and
// written by its magnitude; 0 gives an empty text.  Values of a trillion or
// more raise std::out_of_range.
QString NumeroPorExtenso(Decimal valor, const QString& unidadeSingular, const QString& unidadePlural,
                         const QString& centavoSingular, const QString& centavoPlural, const QString& genero);
// The cheque form: reais and centavos, no accents, "HUM" for one, commas
// after the scale words that "E" does not join.
QString ValorPorExtenso(Decimal valor);
