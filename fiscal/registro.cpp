#include "fiscal/registro.h"

#include "fiscal/sped/contribuicoes/mpiscof.h"
#include "fiscal/sped/icmsipi/micmipi.h"
#include "foundation/ui/registro.h"

void RegistrarFormulariosFiscais() {
  RegistrarFormulario<TMovIcmIpi>();
  RegistrarFormulario<TMovPisCof>();
}
