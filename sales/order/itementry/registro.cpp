#include "sales/order/itementry/registro.h"

#include "foundation/ui/registro.h"
#include "sales/order/itementry/find_pedido.h"
#include "sales/order/itementry/movclibl.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/movtecinspro.h"
#include "sales/order/itementry/movvenven.h"

void RegistrarFormulariosEntradaItens() {
  RegistrarFormulario<TmovInsPro>();
  RegistrarFormulario<TmovTecInsPro>();
  RegistrarFormulario<Tfind_pedido>();
  RegistrarFormulario<TMovCliBlo>();
  RegistrarFormulario<TmovVenVen>();
}
