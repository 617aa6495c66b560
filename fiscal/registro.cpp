#include "fiscal/registro.h"

#include "fiscal/email/envemailnfe.h"
#include "fiscal/listings/listnota.h"
#include "fiscal/listings/relnotfis.h"
#include "fiscal/listings/reticar.h"
#include "fiscal/mdfe/cmandocfisele.h"
#include "fiscal/nfp/rnotfispau.h"
#include "fiscal/sintegra/relnota.h"
#include "fiscal/sped/contribuicoes/mpiscof.h"
#include "fiscal/sped/icmsipi/micmipi.h"
#include "foundation/ui/registro.h"

void RegistrarFormulariosFiscais() {
  RegistrarFormulario<TMovIcmIpi>();
  RegistrarFormulario<Trel_nota>();
  RegistrarFormulario<Tlist_nota>();
  RegistrarFormulario<TRelNotFis>();
  RegistrarFormulario<tRelEtiCar>();
  RegistrarFormulario<tCadManDocFisEle>();
  RegistrarFormulario<TMovPisCof>();
  RegistrarFormulario<TformEnvEmailNFE>();
  RegistrarFormulario<TNotFisPau>();
}
