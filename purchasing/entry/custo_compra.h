#pragma once
// The product costs a purchase proposes, without widgets: the purchase's
// extra cost (freight − discount + the expenses that count in the product
// cost) spread by a factor over its goods, the item's taxes per unit, and
// the average with the stock held before the purchase; and the costs
// written back, one product at a time.
#include <QList>
#include <QString>
#include <functional>

#include "foundation/decimal.h"

// The expense flag that counts an expense in the product cost.
inline constexpr int kDespesaCustoMercadoria = 32;

// extra / goods + 1; 0 when the purchase has no goods value.
Decimal FatorCustoCompra(const Decimal& extra, const Decimal& mercadorias);
// val x factor + the item's taxes per unit.
Decimal CustoPropostoCompra(const Decimal& val, const Decimal& fator, const Decimal& impostoUnitario);
// The average with the stock held before the purchase (to 2 decimals); at
// or below 0 before, the purchase's cost alone.
Decimal CustoMedioCompra(const Decimal& custoCompra, const Decimal& qua, const Decimal& custoAtual,
                         const Decimal& estoqueAntes);

// The purchase's factor: its freight, discount and cost-relevant expenses
// over the sum of its items' val x qua.
Decimal FatorCustoDaCompra(int codPed);
// Σ the item's tax rows / its quantity (every tax, whatever its mark); 0
// without the invoicing module.
Decimal ImpostoUnitarioItemCompra(int codItem, const Decimal& qua);

// One product whose cost is written.
struct CustoProduto {
  int CodMer = 0;
  Decimal ValCus;
  QString Descricao;   // "Ref: … Cor: … Tamanho: …" for its failure
};
// Each product its own transaction (cost and history row); a failure is
// told per product through falhou and the others go on.  The products
// written are handed to the background cost recompute.  Answers how many
// were written.
int GravarCustosCompra(const QList<CustoProduto>& custos, const std::function<void(const CustoProduto&)>& falhou);

// The wait for the background cost recompute: every 300 ms (Relogio) while
// ocupado answers true, at most 5 minutes; passo runs between looks and
// answers false when the person cancels.  True when the recompute ended.
bool EsperarRecalculoCustoCompra(const std::function<bool()>& ocupado, const std::function<bool()>& passo);
