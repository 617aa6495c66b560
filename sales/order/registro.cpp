#include "sales/order/registro.h"

#include "foundation/ui/registro.h"
#include "sales/order/cadpedsai.h"

void RegistrarFormulariosVenda() { RegistrarFormulario<tcadPedSai>(); }
