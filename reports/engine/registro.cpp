#include "reports/engine/registro.h"

#include "foundation/ui/registro.h"
#include "reports/engine/arel_form.h"
#include "reports/engine/gconimp.h"

void RegistrarFormulariosRelatorios() {
  RegistrarFormulario<tGetConImp>();
  RegistrarFormulario<TAssRel>();
}
