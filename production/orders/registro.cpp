#include "production/orders/registro.h"

#include "foundation/ui/registro.h"

void RegistrarFormulariosProducao() {}
