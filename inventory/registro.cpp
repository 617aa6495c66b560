#include "inventory/registro.h"

#include "foundation/ui/registro.h"
#include "inventory/counts/caddifest.h"
#include "inventory/counts/inibal.h"
#include "inventory/counts/movbal.h"

void RegistrarFormulariosEstoque() {
  // "Comercial > Balanço" and its start dialog.
  RegistrarFormulario<TmovBal>();
  RegistrarFormulario<TmovIniBal>();
  // "Comercial > Diferenças de Estoque".
  RegistrarFormulario<tcadDifEst>();
}
