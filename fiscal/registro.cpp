#include "fiscal/registro.h"

#include "fiscal/mdfe/cmandocfisele.h"
#include "fiscal/sped/icmsipi/micmipi.h"
#include "foundation/ui/registro.h"

void RegistrarFormulariosFiscais() {
  RegistrarFormulario<TMovIcmIpi>();
  RegistrarFormulario<tCadManDocFisEle>();
}
