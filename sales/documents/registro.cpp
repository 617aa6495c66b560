#include "sales/documents/registro.h"

#include "foundation/ui/registro.h"
#include "sales/documents/cadconpag.h"
#include "sales/documents/cadorc.h"
#include "sales/documents/cadped.h"
#include "sales/documents/cadtrodev.h"
#include "sales/documents/cadvencon.h"
#include "sales/documents/escace.h"
#include "sales/documents/gervalven.h"
#include "sales/documents/movdevitev.h"
#include "sales/documents/movconped.h"
#include "sales/documents/movdisven.h"
#include "sales/documents/movleipedsai.h"
#include "sales/documents/movrecres.h"
#include "sales/documents/movvenres.h"
#include "sales/documents/movvencon.h"
#include "sales/documents/soltab.h"
#include "sales/documents/travol.h"
#include "sales/documents/visultcom.h"

void RegistrarFormulariosDocumentosVenda() {
  RegistrarFormulario<tcadConPag>();
  RegistrarFormulario<tcadOrc>();
  RegistrarFormulario<tcadPed>();
  RegistrarFormulario<tcadTroDev>();
  RegistrarFormulario<tcadVenCon>();
  RegistrarFormulario<tmovGerValVen>();
  RegistrarFormulario<tMovConPed>();
  RegistrarFormulario<tMovDevIteVen>();
  RegistrarFormulario<tMovLeiPedSai>();
  RegistrarFormulario<TMovDisVen>();
  RegistrarFormulario<TMovRecRes>();
  RegistrarFormulario<TMovVenRes>();
  RegistrarFormulario<tmovVenCon>();
  RegistrarFormulario<TmovSolTab>();
  RegistrarFormulario<TmovEscAce>();
  RegistrarFormulario<TMovTraVol>();
  RegistrarFormulario<TmovVisUltCom>();
}
