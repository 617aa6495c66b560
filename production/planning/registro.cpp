#include "production/planning/registro.h"

#include "foundation/ui/registro.h"
#include "production/planning/movordcor.h"
#include "production/planning/relflupro.h"
#include "production/planning/movplaven.h"
#include "production/planning/relcrimer.h"
#include "production/planning/relitereqmat.h"
#include "production/planning/relitereqmatout.h"
#include "production/planning/relmatprilot.h"
#include "production/planning/relmerdep.h"
#include "production/planning/relprolot.h"
#include "production/planning/relproeta.h"
#include "production/planning/relquagerpro.h"
#include "production/planning/relrespro.h"
#include "production/planning/relreqmat.h"
#include "production/planning/rpagcencus.h"
#include "production/planning/rprocen.h"
#include "production/planning/reltemfab.h"
#include "production/planning/rsitorpr.h"

void RegistrarFormulariosPlanejamento() {
  // "Produção > Relatórios" and "Comercial > Relatórios": "Requisição de Materiais".
  RegistrarFormulario<tRelReqMat>();
  // The same two menus: "Itens da Requisição de Materiais".
  RegistrarFormulario<tRelIteReqMat>();
  // "Produção > Relatórios > Matéria Prima por Lote".
  RegistrarFormulario<TRelMatPriLot>();
  // "Produção > Relatórios > Outros": the work sites' material control.
  RegistrarFormulario<TRelIteReqMatOut>();
  // "Produção > Ordem de Corte por Referência" (shown modally).
  RegistrarFormulario<tmovOrdCor>();
  // "Produção > Relatórios > Produção por Centro de Custo", also the
  // transfer form's "Prod. C. Custo".
  RegistrarFormulario<tRelProCen>();
  // "Produção > Relatórios > Pagamento por Centro de Custo".
  RegistrarFormulario<TRelPagCenCus>();
  // "Produção > Relatórios > Situação da Ordem de Produção": the tracking board.
  RegistrarFormulario<TrelSitOrdPro>();
  // "Produção > Fluxo de Produção".
  RegistrarFormulario<trelFluPro>();
  // "Produção > Relatórios > Mercadorias Dependentes".
  RegistrarFormulario<TRelMerDep>();
  // "Produção > Relatórios > Tempo de Fabricação".
  RegistrarFormulario<TRelTemFab>();
  // "Produção > Relatórios > Criação de Produtos".
  RegistrarFormulario<TRelCriMer>();
  // "Produção > Relatórios > Envio de Produção por Etapa".
  RegistrarFormulario<TRelProEta>();
  // "Produção > Relatórios > Quadro Geral da Produção".
  RegistrarFormulario<TrelQuaGerPro>();
  // "Produção > Relatórios > Produção por Lote".
  RegistrarFormulario<trelProLot>();
  // "Produção > Relatórios > Reserva por Produção".
  RegistrarFormulario<TRelResPro>();
  // "Produção > Planejamento da Produção" (a row the installation's menu
  // file shows).
  RegistrarFormulario<TmovPlaVen>();
}
