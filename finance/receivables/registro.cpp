#include "finance/receivables/registro.h"

#include "finance/receivables/cadrec.h"
#include "finance/receivables/movinsevefin.h"
#include "finance/receivables/movrecbol.h"
#include "finance/receivables/movrecdup.h"
#include "finance/receivables/movrecpar.h"
#include "finance/receivables/movrecparbak.h"
#include "finance/receivables/movrecrap.h"
#include "foundation/ui/registro.h"

void RegistrarFormulariosReceber() {
  RegistrarFormulario<TcadRec>();
  RegistrarFormulario<TmovInsEveFin>();
  RegistrarFormulario<TmovRecPar>();
  RegistrarFormulario<TmovRecParBak>();
  RegistrarFormulario<tmovRecBol>();
  RegistrarFormulario<tmovRecDup>();
  RegistrarFormulario<TmovRecRap>();
}
