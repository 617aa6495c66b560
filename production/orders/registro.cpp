#include "production/orders/registro.h"

#include "foundation/ui/registro.h"
#include "production/orders/comandos_producao.h"
#include "production/orders/composition/movcommer.h"
#include "production/orders/composition/relcommer.h"
#include "production/orders/composition/relfictec.h"
#include "production/orders/demand/movgerpro.h"
#include "production/orders/movgerreqmattra.h"
#include "production/orders/readings/movleietipro.h"
#include "production/orders/readings/movleietiprofun.h"
#include "production/orders/requests/cadpedpro.h"
#include "production/orders/requests/movbaiinspro.h"
#include "production/orders/requests/movcropedpro.h"
#include "production/orders/requests/movinfpro.h"
#include "production/orders/requests/movinscom.h"
#include "production/orders/requests/relcomins.h"
#include "production/orders/requisitions/cadreqmat.h"
#include "production/orders/transfers/cadtrapro.h"

void RegistrarFormulariosProducao() {
  // "Produção > Pedido de Produção" and its dialogs.
  RegistrarFormulario<TcadPedPro>();
  RegistrarFormulario<TmovInsCom>();
  RegistrarFormulario<TmovBaiInsPro>();
  RegistrarFormulario<TmovInfPro>();
  RegistrarFormulario<TmovCroPedPro>();
  // "Comercial > Relatórios > Compra de Insumos", and "Relação para Compras"
  // of the request.
  RegistrarFormulario<tRelComIns>();
  // "Comercial > Requisição de Materiais" and "Produção > Requisição de Materiais".
  RegistrarFormulario<tcadReqMat>();
  // "Produção > Composição das Mercadorias" and the product register's "Composição".
  RegistrarFormulario<TMovComMer>();
  // "Produção > Relatórios > Composição de Mercadorias" and the editor's "Imprimir".
  RegistrarFormulario<TRelComMer>();
  // The composition editor's "Imprimir Ficha Técnica".
  RegistrarFormulario<trelFicTec>();
  // "Produção > Transferências".
  RegistrarFormulario<tcadTraPro>();
  // "Produção > Ordem de Produção pelas Vendas".
  RegistrarFormulario<TmovGerPro>();
  // "Produção > Leitura de Etiquetas de Produção".
  RegistrarFormulario<TmovLeiEtiPro>();
  // "Produção > Leitura de Etiquetas de Produção por Funcionário" and
  // "Produção > Leitura de Etiqueta (Eficiência do Operador)".
  RegistrarFormulario<TmovLeiEtiProFun>();
  RegistrarFormulario<TmovLeiEtiEfiOpe>();
  // "Utilitários > Outros Utilitários > Rotinas Específicas > ... > Lançar
  // Cortes", and the workstation started for deboning.
  RegistrarFormulario<TmovGerReqMatTra>();
  // The production order form's raw-material need and plan prints.
  RegistrarComandosNecessidadePlano();
}
