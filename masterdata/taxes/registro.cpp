#include "masterdata/taxes/registro.h"

#include "foundation/ui/registro.h"
#include "masterdata/taxes/cadacemer.h"
#include "masterdata/taxes/cadcfo.h"
#include "masterdata/taxes/caddetmer.h"
#include "masterdata/taxes/cadimptax.h"
#include "masterdata/taxes/cadmerace.h"
#include "masterdata/taxes/cadtipins.h"
#include "masterdata/taxes/cadtriicm.h"
#include "masterdata/taxes/cadunimed.h"
#include "masterdata/taxes/movaltconimp.h"

void RegistrarFormulariosImpostos() {
  RegistrarFormulario<tcadTipIns>();
  RegistrarFormulario<tcadDetMer>();
  RegistrarFormulario<tcadUniMed>();
  RegistrarFormulario<tcadAceMer>();
  RegistrarFormulario<tcadMerAce>();
  RegistrarFormulario<TMovAltConImp>();
  RegistrarFormulario<tcadCFO>();
  RegistrarFormulario<tCadImpTax>();
  RegistrarFormulario<tcadTriIcm>();
}
