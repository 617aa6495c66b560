#pragma once
// The production demand: the open documents of a period, the variants they
// ask for, the stock and the pieces already in production, and what is left
// to make ("Novas").  Functions over data; the form shows what they return.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "business/grade_celulas.h"
#include "foundation/decimal.h"

// The kinds of source document, in the order of the mode's radio group.
enum class OrigemDemanda { Pedido = 0, Venda = 1, Transferencia = 2 };

struct DocumentoDemanda {
  int Cod = 0;
  int CodVen = 0;
  bool VendedorEncontrado = false;
  QString Ven, Fan;
  QDate Dat, DatPreFat;
  bool Sel = true;
};

// One row of the production grid: one product variant.
struct LinhaDemanda {
  QString Cod;        // the last document item added, ten digits
  int CodPed = 0;     // the last document that added to the row
  int CodPedSai = 0;  // the order the production is for: CodPed, or in the
                      // transfer mode the sales order of that transfer
  int CodMer = 0;
  QString CodBar, Mer, Pad, CodPad, CodTam, Uni;
  Decimal QuaVen, EstEst, EstPro, EstSal, EstMin, IndKan, Pro;
};

// Pieces are whole: a half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
Decimal PecasInteiras(const Decimal& quantidade);
// What one production order still has on its way: pieces started (S0)
// less pieces finished (S2), each in whole pieces, never below zero.
Decimal ContribuicaoProducao(const Decimal& iniciadas, const Decimal& finalizadas);
// The shortfall of a row: ordered less the balance, never below zero.
Decimal NecessidadeProducao(const Decimal& pedido, const Decimal& saldo);
// Whether the reference is one of the comma-separated references of the
// selection (an empty selection takes every reference).  Each reference
// is compared whole: "12" does not take "1", "2" or "123".
bool ReferenciaSelecionada(const QString& selecao, const QString& referencia);
// The seller as the document list shows it: "07-Fulano", cut to 12;
// "00-NãoEncontrado" for a code the seller table lacks.
QString TextoVendedorDemanda(const DocumentoDemanda& d);

// The documents of the mode dated in [inicio, fim] (an invalid date leaves
// that end open), of the seller when given, by seller and date.
std::vector<DocumentoDemanda> ListarDocumentosDemanda(OrigemDemanda origem, const QDate& inicio, const QDate& fim,
                                                      std::optional<int> codVen);

// The grid of the ticked documents' items (in the documents' order), one
// row per variant, "Novas" the ordered pieces; ordered by reference and
// colour.  The stock pass is not run.
std::vector<LinhaDemanda> MontarGradeDemanda(OrigemDemanda origem, const std::vector<DocumentoDemanda>& documentos,
                                             const QString& selecao);

// Every finished and intermediate product (section kinds 0, 6 and 10) with
// its minimum stock and kanban index, by product code.
std::vector<LinhaDemanda> ListarKanban();

// Fills stock, in-production pieces and balance of every row; with
// exibirNecessidade "Novas" becomes the shortfall.  The in-production
// figures are read in one statement per batch of codes.  Answers whether a
// negative stock was met.
//
// Sales lower the estimated stock as they are typed: with
// estoqueJaBaixado (the "Venda" mode) the pieces of the listed sales are
// already out of "Estoque", so the shortfall is what the balance lacks to
// stay at zero, at most the pieces listed; counting them again as ordered
// would propose every sold piece twice.  The stock is negative then only
// when it was before the listed sales.
bool PassarEstoqueDemanda(std::vector<LinhaDemanda>& grade, bool exibirNecessidade, bool estoqueJaBaixado = false);

// The sets grid: one row per pair of references sold together, colour and
// sales order, one quantity column per size after the fixed columns; each
// pair's rows are followed by a total row and an empty row.
namespace ColunaConjunto {
enum : int {
  Par,         // "lower-higher" reference; "Total....." on a total row
  CodPad,      // colour code
  Pad,         // colour name
  CodPedSai,   // the sales order, "%6d"
  Descricao,   // "Pedido:" number, blank, trade name
  Tam,         // size (read by the pivot; empty after it)
  Qua,         // the number of sets of the row
  Total,       // unused by sets
  Chave,       // colour and order: what the pivot groups on besides the pair
  Fixas        // the first size column
};
}
// The sets of the ticked sales orders ("Venda" mode only: the other modes'
// numbers are not sales orders), kept when either reference is selected.
CopiaGrade MontarGradeConjuntos(OrigemDemanda origem, const std::vector<DocumentoDemanda>& documentos,
                                const QString& selecao);

// The largest number of product codes one in-production statement takes.
constexpr int LoteCodigosDemanda = 1000;
