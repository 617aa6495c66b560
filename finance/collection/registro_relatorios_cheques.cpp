#include "finance/collection/registro_relatorios_cheques.h"

#include "finance/collection/relchedev.h"
#include "finance/collection/relcherec.h"
#include "foundation/ui/registro.h"

void RegistrarFormulariosRelatoriosCheques() {
  RegistrarFormulario<TRelCheDev>(QStringLiteral("TRelCheDev"));
  RegistrarFormulario<TRelCheRec>(QStringLiteral("TRelCheRec"));
}
