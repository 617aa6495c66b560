#include "finance/treasury/registro.h"

#include "finance/treasury/movban.h"
#include "finance/treasury/movplacon.h"
#include "finance/treasury/relcc.h"
#include "foundation/ui/registro.h"

void RegistrarFormulariosTesouraria() {
  RegistrarFormulario<TmovBan>(QStringLiteral("TmovBan"));
  RegistrarFormulario<TMovPlaCon>(QStringLiteral("TMovPlaCon"));
  RegistrarFormulario<TRelCc>(QStringLiteral("TRelCc"));
}
