#pragma once
// The products report's work without widgets: the products the filters
// choose (one statement, every typed value bound), each product's stock
// figure by the report's mode (location, categories, fiscal, consigned, at
// a past date, in production), the size pivot into the print rows, their
// order and the stock-situation filter.  The form fills RelatorioProdutos's
// options and asks the printing to read `grade`.
#include <QDate>
#include <QString>
#include <vector>

#include "foundation/decimal.h"
#include "inventory/queries/grade_relmer.h"
#include "inventory/queries/relmer_opcoes.h"

enum class TipoProdutoRelMer { Acabado, MateriaPrima, Ambos };

struct FiltrosRelMer {
  // As typed: comma-separated codes or references.
  QString secoes, subSecoes, referencias, marcas, generos, estacoes, colecoes;
  int tabela = 0;                    // "Tabela:" (0: none typed)
  int tabelaPromocional = 0;         // the table "Itens Promocionais" reads
  TipoProdutoRelMer tipoProduto = TipoProdutoRelMer::Ambos;
  bool itensPromocionais = false;
  bool site = false;                 // the installation's "Site" group is shown
  bool visSit = false, naoVisSit = false, emDes = false, semFot = false;
};

struct FigurasRelMer {
  bool estFis = false, estFis2 = false;   // "teste", "teste2"
  bool categorias = false;                // categories mode
  std::vector<int> codCategorias;         // the checked categories (stock locations)
  bool mulGra = false;
  ConsignadoRelMer consignado = ConsignadoRelMer::Ignorar;
  QDate periodo;                          // null: no period
  bool abaixoMinimo = false;
  bool producao = false;
  bool ordemDescricao = true;
  bool exiSec = false, exiSubSec = false;
  bool positivos = true, negativos = true, zerados = true;
};

// The sort key of a product: section and sub-section as five digits each,
// "00000" for a part not shown.
QString ChaveOrdemRelMer(int codSecMer, int codSubSecMer, bool exiSec, bool exiSubSec);

// The declared width of a product's reference: the data dictionary's, or
// the schema's (made from it) when the merged dictionary is not at hand.
int LarguraReferenciaRelMer();

// The sections typed are all of the kind asked ("Produto Acabado" or
// "Matéria-Prima"); always true with "Ambos".
bool SecoesDoTipo(const QString& secoes, TipoProdutoRelMer tipo);

// The product's quantity in production from its transfer rows, in order of
// production order and situation: per order, whole started units minus
// whole finished units, when not negative.
struct TransferenciaProducao {
  int pedido = 0, situacao = 0;
  Decimal qua;
};
int QuantidadeProduzindo(const std::vector<TransferenciaProducao>& linhas);

class RelatorioProdutos {
public:
  FiltrosRelMer filtros;
  FigurasRelMer figuras;

  std::vector<ProdutoRelMer> produtos;   // one row per product
  GradeImpressaoRelMer grade;            // one row per reference, colour and unit values

  // The selection and the figures; false when no product matched.
  bool Consultar();

  // Steps of Consultar, public for their own tests.
  bool SelecionarProdutos();
  void TotalProduzindo();
  void GerarImpressao();
  void FiltrarSituacao();

private:
  struct Produto;
  std::vector<Produto> LerProdutos() const;
  void PreencherLinhas(std::vector<Produto>&& lidos);
};
