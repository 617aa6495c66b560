#pragma once
// The prices every pricing step shares: the effective price of a price-table
// item and the sale price made from a cost and a profit percentage.
#include <optional>

#include "foundation/decimal.h"

// The item's price in its table: a promotion price above zero takes the
// place of the sale price; then the caller's readjust percentage applies
// (0: none).  The factor 1 + readjust / 100 is rounded to four decimals
// before it multiplies.
Decimal PrecoEfetivoTabela(const Decimal& ValVen, const Decimal& ValPro, const Decimal& PorRea = Decimal());

// The sale price from a cost and a profit percentage.  LucSobValVen 1: the
// percentage is a margin on the price, cost / ((100 - PorLuc) / 100);
// otherwise a markup on the cost, cost x (PorLuc / 100 + 1).  No price for a
// cost or percentage that is not above zero, nor for a margin of 100 or more
// (its divisor is not above zero).
std::optional<Decimal> PrecoPeloCusto(const Decimal& ValCus, const Decimal& PorLuc, int LucSobValVen);

// The installation's reading of profit percentages: the `config` option
// "LucSobValVen" as an integer (default 0).
int ModoLucroSobreVenda();

// A product's sale value from its cost and its own profit percentage
// (MarLuc), four decimals.  LucSobValVen 1: a margin, cost / (1 - MarLuc /
// 100), refused (nullopt) for a margin of 100 or more, whose divisor would
// leave the price or make it negative; otherwise a markup, cost x (1 +
// MarLuc / 100), which a percentage of 0 leaves at the cost.
std::optional<Decimal> ValorVendaPeloCusto(const Decimal& ValCus, const Decimal& MarLuc, int LucSobValVen);
