#include "masterdata/parties/registro.h"

#include "foundation/ui/registro.h"
#include "masterdata/parties/cadcligen.h"
#include "masterdata/parties/cadfor.h"
#include "masterdata/parties/cadven.h"
#include "masterdata/parties/movrecado.h"
#include "masterdata/parties/releticli.h"
#include "masterdata/parties/reltipcli.h"

void RegistrarFormulariosParceiros() {
  RegistrarFormulario<tcadCliGen>();
  RegistrarFormulario<tcadFor>();
  RegistrarFormulario<tcadVen>();
  RegistrarFormulario<tmovRecado>();
  RegistrarFormulario<tRelTipCli>();
  RegistrarFormulario<tRelEtiCli>();
}
