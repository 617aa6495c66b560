#pragma once
// The figures of the payment dialog ("Dados do Pagamento"), computed from
// what the operator typed each time a field changes: the discount and
// increase percentages (both on the total), the net, the deferred part and
// the change; and the change taken off before posting.
#include "foundation/decimal.h"

struct EntradaPagamentoCaixa {
  Decimal ValTot;            // "Valor Total:"
  Decimal PorDes, ValDes;    // discount: percent and value
  Decimal PorJur, ValJur;    // increase: percent and value
  Decimal ValDin, ValChe, ValCar;
};

struct FigurasPagamentoCaixa {
  Decimal ValPorDes, ValPorJur;   // the percentages' values, in cents
  Decimal ValLiq;                 // "Valor Líquido:"
  Decimal ValPra;                 // "Prazo:", never below 0
  Decimal ValTro;                 // "Troco:"
};

FigurasPagamentoCaixa CalcularPagamentoCaixa(const EntradaPagamentoCaixa& e);

// The change comes off the cash amount when that exceeds it, otherwise off
// the cheque amount when that exceeds it; otherwise nothing is taken.
void DescontarTrocoCaixa(const Decimal& troco, Decimal& valDin, Decimal& valChe);
