#pragma once
// Sending a sale's items to production: each item becomes a line of a
// stage transfer (`transfer`, `IteTra`) that starts at the product's first
// production operation, with a material requisition (`ReqMat`,
// `IteReqMa`) that takes out of stock the components given with the item
// (`ItePed`) and the product's composition.  Both sales order forms send
// their items through this procedure.
#include <QDate>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/decimal.h"


// The product's start operation (`opepro.tip` 0) and its cost centre; 0
// when the product has none.
struct OperacaoInicioProducao {
  int CodOpePro = 0;
  int CodCenCus = 0;
};
OperacaoInicioProducao OperacaoInicioMercadoria(int codMer);

// One sale item to produce.
struct ItemVendaProducao {
  int CodItem = 0;   // `ItePedSa.cod`
  int CodMer = 0;
  Decimal Qua;
};

// The transfer the person confirmed; a number taken meanwhile by another
// workstation becomes the next free one.
struct TransferenciaVendaProducao {
  QDate Dat;
  int CodEtaDes = 0;
  int CodCelDes = 0;
  int CodPedPro = 0;
  QDate PraTer;
};

class EnvioVendaProducao {
public:
  explicit EnvioVendaProducao(int codPedSai);
  ~EnvioVendaProducao();

  // One item in one transaction: the transfer (only when CodTra is 0; its
  // code is then written into CodTra), the item's line, its requisition and
  // the materials moved out of actual and estimated stock.  A material
  // whose stock cannot move is left out of the requisition.  Returns the
  // error's text with nothing of the item kept; empty on success.
  QString Enviar(const ItemVendaProducao& item, const TransferenciaVendaProducao& transferencia, int& CodTra);
  // The same for several items in one transaction: one production order
  // with every item's line, requisition and materials, or nothing of it.
  QString Enviar(const std::vector<ItemVendaProducao>& itens, const TransferenciaVendaProducao& transferencia,
                 int& CodTra);

private:
  void GravarItem(int codTra, const ItemVendaProducao& item);
  int GravarTransferencia(const TransferenciaVendaProducao& t);
  void GravarLinha(int codTra, const ItemVendaProducao& item);
  // The materials the item takes out of stock (product, quantity): its
  // components, then its composition.
  std::vector<std::pair<int, Decimal>> Materiais(const ItemVendaProducao& item);
  void Componentes(const ItemVendaProducao& item, std::vector<std::pair<int, Decimal>>& materiais);
  void Composicao(const ItemVendaProducao& item, std::vector<std::pair<int, Decimal>>& materiais);
  void BaixarMaterial(int codReqMat, int codMer, const Decimal& qua);

  int codPedSai_;
};
