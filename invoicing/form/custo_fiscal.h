#pragma once
// The products' fiscal average cost brought up to date from a received
// note's items: each unit's cost net of recoverable taxes (IPI added, ICMS,
// PIS and COFINS taken off) at the note's net-to-gross ratio, averaged with
// the stock already held.  Joins the caller's transaction.
#include <QDate>
#include <QStringList>

#include "foundation/decimal.h"

// The new average cost: estoque (already holding qua), the old cost, the
// unit cost of the note.
Decimal CustoMedioFiscal(const Decimal& estoque, const Decimal& qua, const Decimal& custo, const Decimal& unitario);

// Updates the products of note c (emitted on emissao, ratio liquido ÷
// bruto, bruto not 0) whose cost is older than the note; answers the
// descriptions of those skipped because their fiscal stock is 0 or less.
QStringList AplicarCustoFiscalNota(int c, const QDate& emissao, const Decimal& liquido, const Decimal& bruto);
