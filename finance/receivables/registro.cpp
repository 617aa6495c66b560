#include "finance/receivables/registro.h"

#include "finance/receivables/cadrec.h"
#include "finance/receivables/movinsevefin.h"
#include "foundation/ui/registro.h"

void RegistrarFormulariosReceber() {
  RegistrarFormulario<TcadRec>();
  RegistrarFormulario<TmovInsEveFin>();
}
