#include "finance/treasury/registro.h"

#include "foundation/ui/registro.h"

void RegistrarFormulariosTesouraria() {
}
