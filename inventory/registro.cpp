#include "inventory/registro.h"

#include "foundation/ui/registro.h"
#include "inventory/counts/caddifest.h"
#include "inventory/counts/inibal.h"
#include "inventory/counts/movbal.h"
#include "inventory/counts/relconbal.h"
#include "inventory/queries/movconmer.h"
#include "inventory/queries/relgerest.h"
#include "inventory/labels/reletimer.h"
#include "inventory/reservations/cadresmer.h"
#include "inventory/movement/abrir_movimentacao.h"
#include "inventory/movement/reldifbal.h"
#include "inventory/movement/relmovmer.h"
#include "inventory/movement/relvenmovest.h"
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
  // Ctrl+F10 in the main window.
  RegistrarFormulario<TmovConMer>();
  // "Comercial > Relatórios > Gerencial de Estoque".
  RegistrarFormulario<trelGerEst>();
  // "Comercial > Relatórios > Etiquetas de Mercadorias", "Produção >
  // Relatórios > Etiqueta de Funcionário" and the forms that hand over labels.
  RegistrarFormulario<tRelEtiMer>();
  // "Produção > Reserva de Mercadoria".
  RegistrarFormulario<tcadResMer>();
  // "Comercial > Relatórios > Movimentação de Mercadoria", also offered by the
  // main window after a recent count.
  RegistrarFormulario<trelMovMer>();
  InstalarAberturaMovimentacao();
  // "Comercial > Relatórios > Diferença do Balanço".
  RegistrarFormulario<tRelDifBal>();
  // "Comercial > Relatórios > Venda x Movimentação de Estoque".
  RegistrarFormulario<tRelVenMovEst>();
  // The product register's "Estoque nas Filiais".
  RegistrarFormulario<TmovEstFil>();
  // "Comercial > Relatórios > Estoque" and "Produção > Relatórios > Mercadorias em Produção".
  RegistrarFormulario<trelMer>();
}
