#include "finance/receivables/registro.h"

#include "finance/receivables/cadrec.h"
#include "finance/receivables/movemirec.h"
#include "finance/receivables/movimpbol.h"
#include "finance/receivables/movinsevefin.h"
#include "foundation/ui/registro.h"

void RegistrarFormulariosReceber() {
  RegistrarFormulario<TcadRec>();
  RegistrarFormulario<TmovInsEveFin>();
  RegistrarFormulario<tmovEmiRec>();
  RegistrarFormulario<TmovImpBol>();
}
