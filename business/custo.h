#pragma once
// A product's cost: its dated history and the profit margin of a price.
#include "foundation/decimal.h"

// Appends a row to HisValCusMer: the product, today's date, the cost at
// four decimals.  Every change is kept, several a day included.
void GravarHistoricoCusto(int CodMer, double ValCus);

// The profit percentage of a sale price over a cost:
// mode 0, markup over the cost: (price - cost) / cost x 100, when both are
//   above zero;
// mode 1, margin over the price: (price - cost) x 100 / price, when the price
//   is above zero;
// mode 2, margin over the price net of the cost composition (table CusMer in
//   key order, every row but the last, which is the net profit itself, taken
//   as a percentage of the price): (price - expenses - cost) / price x 100,
//   rounded to two decimals, when the price is above zero;
// 0 otherwise and for any other mode.
double CalcularMargemLucro(int Modo, const Decimal& ValVen, const Decimal& ValCus);
