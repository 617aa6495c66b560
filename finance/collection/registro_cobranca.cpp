#include "finance/collection/registro_cobranca.h"

#include "finance/collection/exprem.h"
#include "foundation/ui/registro.h"

void RegistrarFormulariosCobranca() { RegistrarFormulario<tExpRem>(); }
