#include "invoicing/form/registro.h"

#include "foundation/ui/registro.h"
#include "invoicing/form/cadnotfis.h"

void RegistrarFaturamentoFormularios() {
  RegistrarFormulario<tCadNotFisNew>();
  RegistrarFormulario<tCadNotFis>();
}
