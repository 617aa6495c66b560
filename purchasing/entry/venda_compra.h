#pragma once
// A sales order made from a purchase, without widgets: every purchased item
// sold with its product and quantity at the purchase's unit value taken
// through six percentages (three discounts, the IPI, the mark-up, the sale
// discount), in one transaction that also takes each item from the
// estimated stock, as the sales form would give it back on deletion.
#include <QString>
#include <array>

#include "foundation/decimal.h"

// The percentages in the panel's order: purchase, line and additional
// discounts (−), IPI and mark-up (+), sale discount (−).
using PercentuaisVendaCompra = std::array<Decimal, 6>;

// Each percentage applied to the result of the one before; rounded once,
// to 2 decimals, at the end.
Decimal PrecoVendaCompra(const Decimal& valorUnitario, const PercentuaisVendaCompra& p);

// The new order's code; 0 with the reason in UltimaMensagemErro (nothing
// written).  The customer is required.
int GerarVendaDaCompra(int codPed, int codVen, int codCli, const PercentuaisVendaCompra& p);
