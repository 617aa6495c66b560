#include "sales/reports/registro.h"

#include "foundation/ui/registro.h"
#include "sales/reports/commissions/movcompreser.h"
#include "sales/reports/commissions/movcomven2.h"

void RegistrarFormulariosRelatoriosVenda() {
  RegistrarFormulario<tmovComVen2>();
  RegistrarFormulario<tmovComPreSer>();
}
