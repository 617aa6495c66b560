#include "finance/treasury/caixa/pagamento_caixa.h"

FigurasPagamentoCaixa CalcularPagamentoCaixa(const EntradaPagamentoCaixa& e) {
  FigurasPagamentoCaixa f;
  // The dialog shows each figure in cents and the next one is read from
  // what it shows.
  f.ValPorDes = (e.ValTot * e.PorDes / Decimal(100)).Arredondar(2);
  f.ValPorJur = (e.ValTot * e.PorJur / Decimal(100)).Arredondar(2);
  f.ValLiq = e.ValTot - f.ValPorDes - e.ValDes + f.ValPorJur + e.ValJur;
  const Decimal pago = e.ValDin + e.ValChe + e.ValCar;
  f.ValPra = f.ValLiq - pago;
  if (f.ValPra < Decimal(0)) f.ValPra = Decimal(0);
  f.ValTro = pago + f.ValPra - f.ValLiq;
  return f;
}

void DescontarTrocoCaixa(const Decimal& troco, Decimal& valDin, Decimal& valChe) {
  if (troco <= Decimal(0)) return;
  if (valDin > troco)
    valDin -= troco;
  else if (valChe > troco)
    valChe -= troco;
}
