#pragma once
// The road of a sale's items, without widgets: add items, delete an item,
// alter an item, each in one transaction with the sale's stock, taxes and
// totals kept at once; and the whole sale deleted at once.  Questions to a
// person are asked by the caller before the transaction starts; their
// answers travel in the request.  On false UltimaMensagemErro holds the
// reason and nothing was kept.
#include <QString>

#include "business/itens_pedido.h"
#include "foundation/decimal.h"
#include "sales/order/guardas_venda.h"

// What the two forms of the sale state differently on this road.
struct OpcoesItensVenda {
  // An item that came from a consignment may be deleted (installation
  // option `AlterarItemConsignado`).
  bool ExcluirItemConsignado = false;
  // The sale's own discount percentage is spread over the unit prices when
  // an altered item's taxes are made again; off: no unit discount.
  bool DescontoDaVendaNosImpostos = true;
};

struct PedidoItensVenda {
  // The values: for adding, the product, quantity and delivered lists
  // (TAB-separated) and the rest; for deleting, CodItePedSai.  After adding,
  // CodItePedSai is the item written last.
  tTratarItemPedSai Dados;
  // "Sim" to "Voltar item para pendente?", asked before.
  bool VoltarParaOrigem = false;
  OpcoesItensVenda Opcoes;
};

// The new values of one item (the product stays the item's own).
struct AlteracaoItemVenda {
  int CodItePedSai = 0;
  Decimal QuaVen, ValVen, ValDes, ValCus, PorCom, AliIcm;
  QString DesIte;            // with `UtiDesVenIte`: empty deletes the description
  QString UfCli, CodTipCliFat;
  // "Sim" to returning the quantity taken off to the origin order.
  bool VoltarParaOrigem = false;
  OpcoesItensVenda Opcoes;
};

bool InserirItensVenda(PedidoItensVenda& pedido);
bool ExcluirItemVenda(PedidoItensVenda& pedido);
bool AlterarItemVenda(const AlteracaoItemVenda& alteracao);
// The sale whole: every stored item (sub-items too) with its stock, taxes,
// descriptions, labour rows, automatic returns and origin, the header, its
// instalments and the change log; nothing changes on a failure.  Without
// devolverEstoque the items' quantities stay out of the estimated stock
// (a sale of the factory's goods, which never came from this shop's stock).
bool ExcluirVenda(int codPedSai, bool devolverEstoque = true);
// The person's deletion of a sale: the sale locked before anything else and
// the deletion guard of the form taken again on it as it is now (exported,
// unless exportadaLiberada, posted, commission, exchange, consignment items)
// and a receivable made meanwhile; such a refusal comes back in recusa,
// nothing written.  Otherwise as ExcluirVenda.
bool ExcluirVendaGuardada(int codPedSai, bool devolverEstoque, bool exportadaLiberada, RecusaVenda& recusa);

// The free description of an item (`DesIPS`), empty when it has none.
QString DescricaoItemVenda(int codItePedSai);

// The item came from a customer order: the caller asks first.
bool ItemVendaVeioDePedido(int codItePedSai);
