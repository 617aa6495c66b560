#include "finance/treasury/reports/registro_relatorios.h"

#include "finance/treasury/reports/radipen.h"
#include "finance/treasury/reports/rbloalt.h"
#include "finance/treasury/reports/rcar.h"
#include "finance/treasury/reports/rconcor.h"
#include "finance/treasury/reports/rlancc.h"
#include "finance/treasury/reports/rlog.h"
#include "foundation/ui/registro.h"

void RegistrarRelatoriosTesouraria() {
  // The pending advances: one form, the suppliers' and the customers' twin.
  RegistrarFormulario(QStringLiteral("TRelAdiPen"),
                      [](QWidget* dono) -> TForm* { return new TRelAdiPen(dono, kAdiantamentosFornecedores); });
  RegistrarFormulario(QStringLiteral("TRelAdiPenRec"),
                      [](QWidget* dono) -> TForm* { return new TRelAdiPen(dono, kAdiantamentosClientes); });
  RegistrarFormulario<TRelLanCc>(QStringLiteral("TRelLanCc"));
  RegistrarFormulario<TRelConCor>(QStringLiteral("TRelConCor"));
  RegistrarFormulario<TRelCar>(QStringLiteral("TRelCar"));
  RegistrarFormulario<TRelBloAlt>(QStringLiteral("TRelBloAlt"));
  RegistrarFormulario<TRelLog>(QStringLiteral("TRelLog"));
}
