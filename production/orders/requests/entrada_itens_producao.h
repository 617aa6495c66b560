#pragma once
// The item dialog of the production request's pages, again and again until
// it is cancelled: value, commission and cost hidden, the quantity "1", the
// description cleared.  Each confirmation hands the variants typed (the
// columns of its quantity grid) and the dialog itself to the caller.
#include <functional>
#include <vector>

#include "production/orders/requests/pedido_producao.h"

class TmovInsPro;

// False when the dialog cannot be created (the sales item entry is not
// installed).
bool RepetirEntradaItensProducao(const std::function<void(TmovInsPro&, const std::vector<VariantePedido>&)>& confirmado);
