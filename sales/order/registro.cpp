#include "sales/order/registro.h"

#include "foundation/ui/registro.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/cadpedsainew.h"

void RegistrarFormulariosVenda() {
  RegistrarFormulario<tcadPedSai>();
  RegistrarFormulario<tcadPedSaiNew>();
}
