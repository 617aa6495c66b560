#include "purchasing/registro.h"

#include "foundation/ui/registro.h"
#include "purchasing/entry/cpedent.h"
#include "purchasing/entry/cusmerpedent.h"
#include "purchasing/entry/xml_compra.h"
#include "purchasing/orders/cordcom.h"
#include "purchasing/orders/receber_ordem.h"
#include "purchasing/quotation/ccot.h"
#include "purchasing/quotation/movcot.h"
#include "purchasing/quotation/movreqcom.h"
#include "purchasing/reports/rhisitecot.h"
#include "purchasing/reports/ritecom.h"
#include "purchasing/reports/ritecot.h"
#include "purchasing/reports/riteordcom.h"
#include "purchasing/reports/rneccom.h"
#include "purchasing/reports/rordcom.h"
#include "purchasing/reports/rpedent.h"
#include "purchasing/representative/movcomrep.h"
#include "purchasing/returns/cdevcom.h"
#include "purchasing/returns/rdevcom.h"

void RegistrarComprasFormularios() {
  // Registering it shows "Comercial > Compras"; the forms that open a
  // purchase by its code find it by this name.
  RegistrarFormulario<tcadPedEnt>();
  RegistrarFormulario<TmovCusMerPedEnt>();
  // Shows "Comercial > Ordem de Compra"; its "Importar XML" is the
  // purchase's own supplier XML import, bound to the order.
  RegistrarFormulario<tCadOrdCom>();
  DefinirImportadorXmlOrdem(ImportarXmlCompra);
  // "Comercial > Requisição de Compra" and "Produção > Requisição de Compra".
  RegistrarFormulario<tcadCot>();
  RegistrarFormulario<TmovReqCom>();
  RegistrarFormulario<TMovCot>();
  // "Comercial > Devolução de Compras".
  RegistrarFormulario<tcadDevCom>();
  // "Comercial > Relatórios > Devolução de Compras".
  RegistrarFormulario<trelDevCom>();
  // "Comercial > Relatórios > Compras".
  RegistrarFormulario<trelPedEnt>();
  // "Comercial > Relatórios > Itens Comprados".
  RegistrarFormulario<trelIteCom>();
  // "Comercial > Relatórios > Necessidade de Compras", "Itens Cotação" and
  // "Histórico dos itens da cotação".
  RegistrarFormulario<TRelNecCom>();
  RegistrarFormulario<TRelIteCot>();
  RegistrarFormulario<TRelHisIteCot>();
  // "Comercial > Relatórios > Ordem de Compra" and "Itens da Ordem de Compra".
  RegistrarFormulario<TRelOrdCom>();
  RegistrarFormulario<trelIteOrdCom>();
  // "Comercial > Compra por Representante"; the sales reports create it by
  // class name to list a supplier's products.
  RegistrarFormulario<TMovComRep>();
}
