#pragma once
// Commands of the production order form ("Ordem de Produção") whose
// procedures live elsewhere in the production subsystem: the raw-material
// need ("Estoque MP", "Gerar Req.Compra", "Imprimir > Necessidade de MP")
// and the prints of the plan ("Imprimir > Imprimir Ordem de Produção",
// "Imprimir > Controle de Expedição").
//
// One procedure per command, registered at start-up by the subsystem's
// registration function.  The form shows a command's menu item or button
// only while a procedure is registered for it, so a command whose procedure
// is not built yet is hidden rather than faked.
#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "business/grade_celulas.h"
#include "production/orders/demand/demanda_producao.h"

class QTableWidget;
class QWidget;

enum class ComandoGeracao {
  EstoqueMP,               // button "Estoque MP"
  GerarReqCompra,          // button "Gerar Req.Compra"
  ImprimirNecessidadeMP,   // "Imprimir > Necessidade de MP"
  ImprimirOrdemProducao,   // "Imprimir > Imprimir Ordem de Produção"
  ControleExpedicao,       // "Imprimir > Controle de Expedição"
};

// What the form holds when a command runs.  Pointers stay valid while the
// command runs; the form outlives it.
struct ContextoGeracao {
  QWidget* Formulario = nullptr;   // owner of the command's dialogs and previews
  OrigemDemanda Origem = OrigemDemanda::Venda;   // `rgPedVen`
  QDate Inicio, Fim;               // `eDat`; an invalid date leaves that end open
  std::optional<int> CodVen;       // `eCodVen`; empty: every seller
  QString Ven;                     // `eVen`, the seller's name as shown
  QString Referencia;              // `eCodMer`
  QString Selecao;                 // `eSel`
  bool PedidosEmAberto = false;    // `cbPedAbe`
  bool ExibirNecessidade = false;  // `cbExiNecPro`
  // The document list, ticks included, and the highlighted line (-1: none).
  const std::vector<DocumentoDemanda>* Documentos = nullptr;
  int DocumentoAtual = -1;
  // `tPro`, with the "Novas" the user typed; nullptr until "Estoque" or
  // "Kanban" built it (the grid is "not open").
  const std::vector<LinhaDemanda>* Produtos = nullptr;
  // The sets grid (columns in ColunaConjunto), built by "Estoque".
  const CopiaGrade* Conjuntos = nullptr;
  // `tIns`, the materials grid of the page "Matérias-Primas", and the way
  // to bring that page forward.  The form keeps its column order and the
  // width of the material-name column: the one whose header item holds
  // "Mer" as its Qt::UserRole data.
  QTableWidget* Materiais = nullptr;
  std::function<void()> MostrarMateriais;
  // The cost centre of the purchase requisition, remembered per user with
  // the form's other controls.
  QString* CentroCusto = nullptr;
};

using ProcedimentoGeracao = void (*)(ContextoGeracao& contexto);

// Registers (or, with nullptr, withdraws) the procedure of a command.
void RegistrarComandoGeracao(ComandoGeracao comando, ProcedimentoGeracao procedimento);
// The registered procedure, or nullptr.
ProcedimentoGeracao ComandoGeracaoRegistrado(ComandoGeracao comando);
