#pragma once
#include <optional>
// The item road of a purchase order, without widgets: items added (one per
// product variant of a dialog confirmation), altered and deleted, the whole
// order deleted, the instalment plan rewritten, and the order's cost at the
// products' current cost.  Every operation is one transaction that locks
// the order's header and checks again that its items may change; `ValBru`
// holds the value still to be received as the item operations know it and
// `ValImp` the signed sum of the item tax rows (`ImpOrdCom`).  A failure is
// shown once the transaction has rolled back, and the answer is false; an
// order whose items may not change refuses silently.
#include <QDate>
#include <QList>
#include <QString>
#include <vector>

#include "foundation/decimal.h"

// The order's instalments in the shared instalment table: a letter no other
// document uses.
inline constexpr const char* TipoParcelaOrdem = "K";

// The quantity still to be received: QuaPed − QuaEnt while the item is open
// and short, 0 otherwise (an empty QuaEnt is 0).
Decimal QuantidadePendenteOrdem(const Decimal& quaPed, const Decimal& quaEnt, int ordEnc);

// Items of an order may change: it has no purchase generated, or the user
// holds "CadOrdCom.AltOrdBai".  Silent.
bool ItensOrdemLiberados(int codOrdCom);

// One tax panel of the item dialog (IPI, ICMS substitution).
struct ImpostoItemOrdem {
  bool Ativo = false;
  Decimal BasCal, PorBasCal, Ali;
  int CodSitTri = 0;
};

struct VarianteOrdem {
  int CodMer = 0;
  Decimal QuaPed;
};

struct EntradaItensOrdem {
  int CodOrdCom = 0;
  QList<VarianteOrdem> Variantes;  // one item each with a quantity above 0
  Decimal Val, ValCus;
  QString Obs;
  QString NovoValVen;   // the dialog's new sale price, as typed
  QString NovaDesFor;   // the supplier description (only the first variant takes it)
  ImpostoItemOrdem Ipi, IcmSub;
  QList<int> Inseridos; // out: the items written, in order
};
// One transaction for the whole confirmation: any failure keeps none.
bool InserirItensOrdem(EntradaItensOrdem& entrada);

struct AlteracaoItemOrdem {
  int CodOrdCom = 0, CodItem = 0;
  Decimal Quantidade;   // the new pending quantity: QuaPed becomes it + QuaEnt
  Decimal Val;
  QString Obs;
  ImpostoItemOrdem Ipi, IcmSub;
};
bool AlterarItemOrdem(const AlteracaoItemOrdem& alteracao);

bool ExcluirItemOrdem(int codOrdCom, int codItem);

// The items listed, their tax rows, the order's instalments and the header.
bool ExcluirOrdem(int codOrdCom, const QList<int>& itens);

struct ParcelaOrdem {
  QDate Dat;
  Decimal Val;
};
// The payment-conditions choice: PorJurPra / PorDesVis from the condition's
// percentage, the order's instalments replaced by parcelas.  valorLido: the
// order's net value the dialog made the plan from; an order whose net value
// is another on its locked row (changed at another workstation meanwhile)
// is refused with "Total das parcelas diferente do total do pedido".
bool GravarParcelasOrdem(int codOrdCom, const Decimal& porCondicao, const std::vector<ParcelaOrdem>& parcelas,
                         std::optional<Decimal> valorLido = std::nullopt);

// The order's net value from its header: gross less its discount rate,
// plus freight and taxes, less the discount value.
Decimal LiquidoOrdem(const Decimal& valBru, const Decimal& porDes, const Decimal& valFre, const Decimal& valImp,
                     const Decimal& valDes);
std::vector<ParcelaOrdem> LerParcelasOrdem(int codOrdCom);
