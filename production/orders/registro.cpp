#include "production/orders/registro.h"

#include "foundation/ui/registro.h"
#include "production/orders/requisitions/cadreqmat.h"

void RegistrarFormulariosProducao() {
  // "Comercial > Requisição de Materiais" and "Produção > Requisição de Materiais".
  RegistrarFormulario<tcadReqMat>();
}
