#pragma once
// Sales-order items (`PedSai`, `ItePedSa`): every change passes one record,
// which names the action, the item or the order, the item's data and the
// settled states the caller accepts.
//
// The steps are also callable on their own (InserirItensPedSai,
// ExcluirItemPedSai, RecalcularTotaisPedSai), without the refusals, for the
// sales-order forms that check the order's state themselves.  Each runs in
// one transaction, joining the caller's when one is open.
#include <QString>

class LeiturasImpostos;

struct tTratarItemPedSai {
  int ctiAcao = 0;          // 1 insert items, 2 change an item, 3 delete an item,
                            // 4 recompute the totals, 5 delete all items and the order
  int CodItePedSai = 0;     // actions 2 and 3; after action 1 the item written last
  int CodPedSai = 0;        // actions 1, 4 and 5
  QString CodMer;           // products, TAB-separated (action 1)
  QString QuaVen;           // sold quantities, one per product
  QString QuaEnt;           // delivered quantities, one per product
  QString ValVen;           // numbers in the workstation's format
  QString ValDes;
  QString ValCus;
  QString PorCom;
  QString AliIcm;
  QString DesIte;           // the item's free description (`DesIPS`)
  QString UfCli;            // the customer's state and billing type, for the taxes
  QString CodTipCliFat;
  QString Lot;              // `NumLot`
  bool SomarQtd = false;    // add to an equal item of the order
  bool BaixadoPode = false;            // accepts an order whose stock is posted
  bool ComContaReceberPode = false;    // accepts an order whose receivable exists
  bool ComDocumentoFiscalPode = false; // carried for the callers; no step reads it
  bool ValVenPro = false;
  // Actions 1 and 3: the caller writes the order's totals itself, by its own
  // rule, inside the same transaction; they are not written here first.
  bool TotaisDoChamador = false;
  // Action 1: the tax list and rules as an earlier call of the same entry
  // read them (none: read by this call).
  LeiturasImpostos* Leituras = nullptr;
};

// Checks the order ("Pedido já baixado", "Pedido com Comissão já gerada" —
// which no flag overrides —, "Conta a Receber já gerada", "Parcelas da
// Conta a Receber já Paga"), then runs the action in one transaction.  The
// estimated stock moves with the items (the actual stock too on a posted
// order).  On false UltimaMensagemErro holds the reason and nothing is kept.
bool TratarItemPedSai(tTratarItemPedSai& Dados);
bool RemoverItemPedSai(int CodItePedSai, bool BaixadoPode, bool ComContaReceberPode, bool ComDocumentoFiscalPode);
bool RemoverItensPedSai(int CodPedSai, bool BaixadoPode, bool ComContaReceberPode, bool ComDocumentoFiscalPode);

// Action 1 without the refusals: stock, item, automatic returns, taxes and
// description per product; the order's tax value grows with the items'.
bool InserirItensPedSai(tTratarItemPedSai& Dados);
// One item out: its stock back (unless DevolverEstoque is false: goods that
// never left this shop's stock), its automatic returns and taxes reversed,
// its description and labour rows deleted.
bool ExcluirItemPedSai(int CodItePedSai, bool DevolverEstoque = true);
// `ValBru`, `ValLiq` and `ValCom` of the order from its items.
bool RecalcularTotaisPedSai(int CodPedSai);
