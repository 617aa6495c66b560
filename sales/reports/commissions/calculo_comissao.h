#pragma once
// The commission a seller earns on one sale, from the sale's values and
// items and the commission options.  Money and ratios are exact decimals
// of four places, each product or quotient rounded to four places.
#include <QList>

#include "foundation/decimal.h"
#include "sales/reports/commissions/opcoes_comissao.h"

struct ItemComissao {
  Decimal PorCom, ValVen, QuaVen, ValCus;
};

struct VendaComissao {
  int Cod = 0;
  int Bai = 0;
  Decimal ValBru, PorDesAta, PorDesVis, ValDes, PorJurPra, ValJur, ValDesTro, PorCom;
  QList<ItemComissao> Itens;
};

// The default percentage: ValPad, or by cash and term sale with ForCal 1.
Decimal PercentualPadraoComissao(const OpcoesComissao& o, bool prazo);

// The index of "v2.1": ForCal 0 the cash index for every sale, ForCal 1
// by cash or term sale, any other ForCal none.
Decimal IndiceComissaoVendedor3(const OpcoesComissao& o, bool prazo);

// percentual: the seller's own percentage (0: none).  Per sale, it is
// taken over the sale's PorCom, then the default; per item, the items'
// percentages count.  0 for a sale whose stock is not posted unless
// PagPedPen.
Decimal VlrComissao(const VendaComissao& v, const OpcoesComissao& o, const Decimal& percentual, const Decimal& padrao);

// The cost of the sale's items: ValCus times the quantity.
Decimal CustoVendaComissao(const VendaComissao& v);

// The commission of a sale's items when paid on receipts: the items'
// percentages (or money per unit with UniVal 1) scaled by the sale's net
// over its gross (0 without gross).
Decimal ComissaoItensVenda(const VendaComissao& v, const Decimal& valLiq, const OpcoesComissao& o);

// A seller's commission on one received instalment: his percentage of the
// items' commission, in the share of the group the instalment paid.
Decimal ComissaoParcelaRecebida(const Decimal& porCom, const Decimal& itens, const Decimal& parcela,
                                const Decimal& totalGrupo);
