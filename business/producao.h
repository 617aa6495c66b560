#pragma once
// A product's composition (bill of materials) for the production forms: the
// listing into a string grid, the copy into a production request, the
// reservation of an operation's materials and the cost of an order.
//
// Compositions live in `ComMer` (one line per component of a product) and,
// for the lines that only one size or one colour of a reference adds, in
// `ComMerTam` and `ComMerPad`.  One composition kept on one variant serves
// every colour and size of its reference: the listing looks for that
// variant (the composition master) first.
#include <QString>
#include <vector>

#include "foundation/decimal.h"

class QTableWidget;
class ComposicaoCarregada;

// The columns ListarComposicaoMercadoria fills; the others stay empty.
namespace ColunaComposicao {
constexpr int Codigo = 1;        // the line's cod, "0" to 10 digits
constexpr int Componente = 2;    // the component's variant of the listed colour and size
constexpr int Nivel = 3;         // starting level + 1, "0" to 4 digits
constexpr int Referencia = 5;
constexpr int Descricao = 6;
constexpr int Unidade = 8;
constexpr int Quantidade = 9;    // qua x multiplier, "%11.5f"
constexpr int Multiplicador = 14;
constexpr int Operacao = 16;     // CodOpeProMer in operation mode, else Obs
constexpr int Total = 17;
}  // namespace ColunaComposicao

// Appends one grid row per composition line of the product (the caller
// clears the grid first; it gets at least ColunaComposicao::Total columns).
// The size lines (`ComMerTam`) and colour lines (`ComMerPad`) of the
// product's reference follow the master's lines when the installation uses
// size and colour variants (CadMer_Tamanho, CadMer_Padrao).  Recursive:
// each component's own composition follows its row, one level deeper, its
// multiplier times the line's quantity; a component already listed above
// it in the tree gets its row but is not expanded again.
void ListarComposicaoMercadoria(int CodMer, int Nivel, QTableWidget* Grade, bool Recursivo, bool ModoOperacao,
                                double Multiplicador);
// The same from compositions already read for many products at once (a
// caller listing many products reads them once).
void ListarComposicaoMercadoria(const ComposicaoCarregada& Composicao, int CodMer, int Nivel, QTableWidget* Grade,
                                bool Recursivo, bool ModoOperacao, double Multiplicador);

// Copies the product and its whole composition tree into the production
// request CodPedPro (`ComMerPr`, level -1 for the product, 0 and deeper for
// the components), in one transaction, or through the database manager.
// Returns the error's text; empty on success.  Never raises.
QString InserirItemProducao(int CodPedPro, int CodMer, const Decimal& Quantidade, const Decimal& Custo);

// One row of the reservation's scratch set: a component, its operation and
// the summed quantity.
struct MaterialReserva {
  int CodMer = 0;
  Decimal Qua;
  int codopepromer = 0;
};

// Reserves the materials that operation CodOpePro of production order
// CodPedPro consumes: the order's first-stage items are listed (not
// recursive, operation mode), summed per component and operation into
// Materiais (emptied first, left ordered by operation and component), and
// the rows of the operation written as one `resmer` header with its
// `iteresmer` items.  The outcome is told by message boxes; an existing
// reservation of the pair is shown, never duplicated.
void ReservarMateriaisProducao(int CodPedPro, int CodOpePro, std::vector<MaterialReserva>& Materiais);

// The cost of an order's items (quantity x `ValCus` of the cost table,
// joined by product) shown on the product-cost form "TmovCusPro", with the
// order's net value as the price.  Needs the access key "MovCusPro"; does
// nothing while no form of that class is registered.  TabelaItens,
// TabelaCusto and CampoQuantidade are the program's own names ("itepedsa",
// "mercador", "QuaVen"); a name that is not a plain identifier raises.
// CampoLigacao: the item field holding the document's code.  With
// CustoPorSecao a product of a section of type 0, 6 or 10 costs its
// computed cost (`ValCusCal` of `mercador`).
void MostrarCustoPedido(const QString& TabelaItens, const QString& TabelaCusto, const QString& CampoQuantidade,
                        int CodPed, const Decimal& ValorPedido, const QString& CampoLigacao = QStringLiteral("codped"),
                        bool CustoPorSecao = false);
