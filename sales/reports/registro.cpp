#include "sales/reports/registro.h"

#include "foundation/ui/registro.h"
#include "sales/reports/commissions/movcomgui.h"
#include "sales/reports/commissions/movcompreser.h"
#include "sales/reports/commissions/movcomven2.h"
#include "sales/reports/commissions/movcomven3.h"
#include "sales/reports/relcarped.h"
#include "sales/reports/relchepeds.h"
#include "sales/reports/relclicon.h"
#include "sales/reports/relclina.h"
#include "sales/reports/relclimesbas.h"
#include "sales/reports/relcomdatrec.h"
#include "sales/reports/relefivencon.h"
#include "sales/reports/relestiteven.h"
#include "sales/reports/relextven.h"
#include "sales/reports/relhismovcli.h"
#include "sales/reports/relinfcomcli.h"
#include "sales/reports/relitenotfis.h"
#include "sales/reports/reliteven.h"
#include "sales/reports/relitevencli.h"
#include "sales/reports/relitevenven.h"
#include "sales/reports/relorc.h"
#include "sales/reports/relped.h"
#include "sales/reports/relpedsai.h"
#include "sales/reports/relrecado.h"
#include "sales/reports/relresata.h"
#include "sales/reports/relrom.h"
#include "sales/reports/relvencon.h"

void RegistrarFormulariosRelatoriosVenda() {
  RegistrarFormulario<tmovComVen2>();
  RegistrarFormulario<tmovComVen3>();
  RegistrarFormulario<tmovComPreSer>();
  RegistrarFormulario<tmovComGui>();
  RegistrarFormulario<tRelPedSai>();
  RegistrarFormulario<TRelResAta>();
  RegistrarFormulario<trelChePedS>();
  RegistrarFormulario<trelRecado>();
  RegistrarFormulario<TRelPed>();
  RegistrarFormulario<TRelOrc>();
  RegistrarFormulario<tRelInfComCli>();
  RegistrarFormulario<trelRom>();
  RegistrarFormulario<trelIteVenVen>();
  RegistrarFormulario<TRelIteNotFis>();
  RegistrarFormulario<TRelExtVen>();
  RegistrarFormulario<TRelCliMesBas>();
  RegistrarFormulario<trelComDatRec>();
  RegistrarFormulario<TRelHisMovCli>();
  RegistrarFormulario<TRelEfiVenCon>();
  RegistrarFormulario<TRelCliCon>();
  RegistrarFormulario<TRelCliIna>();
  RegistrarFormulario<trelIteVen>();
  RegistrarFormulario<trelCarPed>();
  RegistrarFormulario<TRelEstIteVen>();
  RegistrarFormulario<tRelVenCon>();
  RegistrarFormulario<TRelIteVenCli>();
}
