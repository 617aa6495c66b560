#include "finance/treasury/reports/registro_relatorios.h"

#include "finance/treasury/reports/rlog.h"
#include "foundation/ui/registro.h"

void RegistrarRelatoriosTesouraria() {
  RegistrarFormulario<TRelLog>(QStringLiteral("TRelLog"));
}
