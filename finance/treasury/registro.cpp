#include "finance/treasury/registro.h"

#include "finance/treasury/cadcc.h"
#include "foundation/ui/registro.h"

void RegistrarFormulariosTesouraria() {
  RegistrarFormulario<tcadCC>();
}
