#pragma once
// "Copiar de" of the composition editor: another product's general lines or
// operations brought into the product being edited.  Each copy is one
// transaction; a refusal comes back as the message to show and nothing is
// written.
#include <optional>

#include "production/orders/composition/gravacao.h"

namespace composicao {

// The heading of every refused import or copy.
extern const QString NaoPodeImportar;

// The general lines of the first variant of the reference that has any,
// added to the product (its own lines stay), every column but the key.
std::optional<Recusa> CopiarComposicao(int produto, const QString& referencia);

// The operations of the first variant of the reference that has any: each
// one replaces the product's row of the same operation or joins the product,
// every column but the key.  Elements, measurements and machines stay behind.
std::optional<Recusa> CopiarOperacoes(int produto, const QString& referencia);

}  // namespace composicao
