#pragma once
// Small rules of the party registers (customers, suppliers, sellers).
#include <QString>

#include "foundation/decimal.h"

// The one discount equal to four discounts taken in turn, in percent:
// 100 - 100 x (1 - d1/100) x ... x (1 - d4/100).  Four of 10 give 34.39.
Decimal DescontoCascata(Decimal d1, Decimal d2, Decimal d3, Decimal d4);

// The code of a new seller: the highest code plus one, at least 50.
int ProximoCodigoVendedor(int maiorCodigo);

// The quantity of employee labels typed: a whole number above zero;
// 0 for anything else.
int QuantidadeEtiquetas(const QString& texto);

// The postal code's edit mask: typed with its hyphen, stored as its eight
// digits.
inline constexpr const char* kMascaraCep = "00000\\-000;0;_";
