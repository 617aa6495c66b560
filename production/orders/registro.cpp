#include "production/orders/registro.h"

#include "foundation/ui/registro.h"
#include "production/orders/composition/movcommer.h"

void RegistrarFormulariosProducao() {
  // "Produção > Composição das Mercadorias" and the product register's "Composição".
  RegistrarFormulario<TMovComMer>();
}
