#include "inventory/registro.h"

#include "foundation/ui/registro.h"
#include "inventory/counts/caddifest.h"
#include "inventory/counts/inibal.h"
#include "inventory/counts/movbal.h"
#include "inventory/counts/relconbal.h"
#include "inventory/queries/movestfil.h"
#include "inventory/queries/relmer.h"

void RegistrarFormulariosEstoque() {
  // "Comercial > Balanço" and its start dialog.
  RegistrarFormulario<TmovBal>();
  RegistrarFormulario<TmovIniBal>();
  // "Comercial > Diferenças de Estoque".
  RegistrarFormulario<tcadDifEst>();
  // "Comercial > Relatórios > Balanço", and "Consultar Balanço" of the count.
  RegistrarFormulario<tRelConBal>();
  // The product register's "Estoque nas Filiais".
  RegistrarFormulario<TmovEstFil>();
  // "Comercial > Relatórios > Estoque" and "Produção > Relatórios > Mercadorias em Produção".
  RegistrarFormulario<trelMer>();
}
