#include "finance/treasury/registro.h"

#include "finance/treasury/movban.h"
#include "foundation/ui/registro.h"

void RegistrarFormulariosTesouraria() {
  RegistrarFormulario<TmovBan>(QStringLiteral("TmovBan"));
}
