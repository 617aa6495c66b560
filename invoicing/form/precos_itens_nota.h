#pragma once
// The arithmetic of the bulk price commands on a note's items: the
// percentage that spreads a money discount, the discounted unit value, and
// the half-cent test of the rounding correction.
#include <QString>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

// One item as the price commands read it.
struct ItemPrecoLido {
  int cod = 0, codMer = 0;
  Decimal qua, valVen;
  QString mer, codBar;
};

struct ItemPrecoNota {
  Decimal qua, valVen;
};

// The unit value less p percent, at cents.
Decimal ValorComDesconto(const Decimal& valVen, const Decimal& p);

// The percentage that takes `valor` off a gross value `bruto`: from the
// exact percentage down by 0.01 point until the items' discounted amounts
// (at cents) reach the discounted gross value.  Nothing when no positive
// percentage does (or the gross value is 0).
std::optional<Decimal> PercentualDescontoValor(const std::vector<ItemPrecoNota>& itens, const Decimal& bruto,
                                               const Decimal& valor);

// An amount (at four decimals) that ends in half a cent: its decimal part
// has exactly three digits, the last a 5 (4,125; not 4,12 or 125).
bool TerminaEmMeioCentavo(double valor);
