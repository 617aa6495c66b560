#include "masterdata/taxes/registro.h"

#include "foundation/ui/registro.h"
#include "masterdata/taxes/cadacemer.h"
#include "masterdata/taxes/caddetmer.h"
#include "masterdata/taxes/cadmerace.h"
#include "masterdata/taxes/cadtipins.h"
#include "masterdata/taxes/cadunimed.h"

void RegistrarFormulariosImpostos() {
  RegistrarFormulario<tcadTipIns>();
  RegistrarFormulario<tcadDetMer>();
  RegistrarFormulario<tcadUniMed>();
  RegistrarFormulario<tcadAceMer>();
  RegistrarFormulario<tcadMerAce>();
}
