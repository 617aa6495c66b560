#include "finance/payables/registro_contas_pagar.h"

#include "finance/payables/cadpag.h"
#include "finance/payables/movleipedent.h"
#include "finance/payables/relpagar.h"
#include "foundation/ui/registro.h"

void RegistrarFormulariosContasPagar() {
  RegistrarFormulario<TCadPag>(QStringLiteral("TCadPag"));
  RegistrarFormulario<TRelPagar>(QStringLiteral("TRelPagar"));
  RegistrarFormulario<tMovLeiPedEnt>(QStringLiteral("tMovLeiPedEnt"));
}
