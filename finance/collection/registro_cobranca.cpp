#include "finance/collection/registro_cobranca.h"

#include "finance/collection/exprem.h"
#include "finance/collection/impret.h"
#include "finance/collection/movcherec.h"
#include "finance/collection/movestdupdev.h"
#include "foundation/ui/registro.h"

void RegistrarFormulariosCobranca() {
  RegistrarFormulario<tExpRem>();
  RegistrarFormulario<TImpRet>();
  // Opened by the received-cheques register in place of its own insertion.
  RegistrarFormulario<tMovCheRec>();
  RegistrarFormulario<TmovEstDupDev>();
}
