#include "finance/payables/registro_impressao_cheques.h"

#include "finance/payables/movimpche.h"
#include "finance/payables/relcheemi.h"
#include "foundation/ui/registro.h"

void RegistrarFormulariosImpressaoCheques() {
  RegistrarFormulario<TMovImpChe>(QStringLiteral("TMovImpChe"));
  RegistrarFormulario<TRelCheEmi>(QStringLiteral("TRelCheEmi"));
}
