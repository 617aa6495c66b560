#pragma once
// Smaller changes of a sale that the sales order forms share: the
// commission of every item, the sets of two references, and the
// receivables of consignment sales.  No widgets; each change is one
// transaction.
#include <QString>
#include <QStringList>
#include <vector>

#include "foundation/decimal.h"
#include "sales/order/guardas_venda.h"

// Writes PorCom into every item of the sale, once the sale, locked, still
// takes a change of its items (empresaAtual: the current company); the
// refusal otherwise, nothing written.
RecusaVenda GravarComissaoItensVenda(int codPed, const Decimal& porCom, int empresaAtual);

// The set of two references of a sale (`ConPedSa`), stored in either order:
// a quantity of 0 or less deletes the pair, otherwise the stored pair takes
// the quantity or a new row (codMer1, codMer2) is written.
void GravarConjuntoVenda(int codPedSai, int codMer1, int codMer2, const Decimal& qua);

// Of the given sales, those in consignment (`VenCon` 0) that have no
// receivable yet, in the given order.
std::vector<int> VendasConsignadasSemReceber(const std::vector<int>& codigos);

// A receivable for each sale, each in its own transaction; the failures as
// "Venda N: reason" lines.
QStringList GerarReceberVendasConsignadas(const std::vector<int>& codigos);
