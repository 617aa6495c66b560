#pragma once
// The policy of the newer sales order form tcadPedSaiNew: what it states
// differently from the older form ("Cadastro de Vendas", the window of the
// latest sales, its own installation keys).
#include "sales/order/variante_pedsai.h"

const VariantePedSai& VariantePedSaiNova();
