#include "finance/collection/registro_cobranca.h"

#include "finance/collection/cadcherec.h"
#include "finance/collection/exprem.h"
#include "finance/collection/impret.h"
#include "finance/collection/movchedev.h"
#include "finance/collection/movdepcherec.h"
#include "finance/collection/movsubcherec.h"
#include "finance/collection/movcherec.h"
#include "finance/collection/relimpbol.h"
#include "finance/collection/movestdupdev.h"
#include "foundation/ui/registro.h"

void RegistrarFormulariosCobranca() {
  RegistrarFormulario<tExpRem>();
  RegistrarFormulario<TImpRet>();
  // Opened by the received-cheques register in place of its own insertion.
  RegistrarFormulario<tMovCheRec>();
  // Opened on instalments by the receivables register and list, and driven
  // unshown by the remittance.
  RegistrarFormulario<trelImpBol>();
  RegistrarFormulario<tCadCheRec>(QStringLiteral("tCadCheRec"));
  RegistrarFormulario<TmovEstDupDev>();
  // Opened by the received-cheques register, the bank statement (type 8)
  // and the main menu.
  RegistrarFormulario<TmovCheDev>();
  RegistrarFormulario<tmovDepCheRec>();
  // The register's exchange of a cheque and its reversal.
  RegistrarFormulario<TmovSubCheRec>();
  RegistrarFormulario<TmovEstCheRec>();
}
