#include "inventory/registro.h"

#include "foundation/ui/registro.h"

void RegistrarFormulariosEstoque() {}
