#include "sales/documents/registro.h"

#include "foundation/ui/registro.h"
#include "sales/documents/cadconpag.h"
#include "sales/documents/cadorc.h"
#include "sales/documents/cadped.h"
#include "sales/documents/gervalven.h"
#include "sales/documents/soltab.h"
#include "sales/documents/travol.h"
#include "sales/documents/visultcom.h"

void RegistrarFormulariosDocumentosVenda() {
  RegistrarFormulario<tcadConPag>();
  RegistrarFormulario<tcadOrc>();
  RegistrarFormulario<tcadPed>();
  RegistrarFormulario<tmovGerValVen>();
  RegistrarFormulario<TmovSolTab>();
  RegistrarFormulario<TMovTraVol>();
  RegistrarFormulario<TmovVisUltCom>();
}
