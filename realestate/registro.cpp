#include "realestate/registro.h"

#include "foundation/ui/registro.h"
#include "realestate/contracts/movnovcon.h"
#include "realestate/contracts/movnovconloc.h"
#include "realestate/contracts/movnovdis.h"
#include "realestate/contracts/movrecpag.h"
#include "realestate/registers/cadimo.h"
#include "realestate/registers/movcliimovenavu.h"
#include "realestate/registers/movconforimo.h"
#include "realestate/reports/relcadvis.h"
#include "realestate/reports/relsimfin.h"
#include "realestate/reports/reltabpre.h"

void RegistrarFormulariosImobiliaria() {
  RegistrarFormulario<tCadImo>();
  RegistrarFormulario<tMovConForImo>();
  RegistrarFormulario<tMovCliImoVenAvu>();
  RegistrarFormulario<tRelCadVis>();
  RegistrarFormulario<tRelTabPre>();
  RegistrarFormulario<tRelSimFin>();
  RegistrarFormulario<tMovNovCon>();
  RegistrarFormulario<tMovNovConLoc>();
  RegistrarFormulario<tMovNovDis>();
  RegistrarFormulario<TmovRecPag>();
}
