#include "masterdata/prices/registro.h"

#include "foundation/ui/registro.h"
#include "masterdata/prices/cadcusmer.h"
#include "masterdata/prices/cadtabpre.h"
#include "masterdata/prices/movaltvalven.h"
#include "masterdata/prices/movatuval.h"
#include "masterdata/prices/movcuspro.h"
#include "masterdata/prices/movvalmer.h"

void RegistrarFormulariosPrecos() {
  RegistrarFormulario<TMovAtuVal>();
  RegistrarFormulario<TmovCusPro>();
  RegistrarFormulario<TcadCusMer>();
  RegistrarFormulario<TcadTabPre>();
  RegistrarFormulario<tmovValMer>();
  RegistrarFormulario<TmovAltValVen>();
}
