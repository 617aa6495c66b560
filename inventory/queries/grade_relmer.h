#pragma once
// The products report's rows, typed from the query to the print: one row
// per product, then the size pivot into one print row per reference,
// colour and unit values, with one stock figure per size.  Texts are made
// only when the print writes a line.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

// One product of the selection with its figures.
struct ProdutoRelMer {
  int cod = 0;
  QString chave;                 // its section key (ChaveOrdemRelMer)
  QString referencia, descricao, cor, tamanho;
  Decimal estoque, custo;
  std::optional<Decimal> venda;  // none: the price table asked has no price for it
};

// One print row.  Its code, key, description and unit values are those of
// its first product.
struct LinhaImpressaoRelMer {
  int cod = 0;
  QString chave, referencia, descricao, cor;
  Decimal estoque, custo, venda, totalCusto, totalVenda;
  std::vector<std::optional<Decimal>> tamanhos;  // by size column; none: no product of that size
};

struct GradeImpressaoRelMer {
  QStringList tamanhos;  // the size columns' titles
  std::vector<LinhaImpressaoRelMer> linhas;
};

// Products of one reference (with its key too when separada), colour, cost
// and price at two decimals add up into one row, searched as the size grids
// search: from the start of the last row's reference when the product has
// it, from the first row otherwise.  The size columns are the registered
// sizes in their order, then the others as they come; unused ones go.
GradeImpressaoRelMer GerarGradeRelMer(const std::vector<ProdutoRelMer>& produtos, bool chaveNaReferencia);

// The rows in the order of their key and description (porDescricao) or key
// and reference; equal ones by their first product's code as a text.
void OrdenarGradeRelMer(GradeImpressaoRelMer& grade, bool porDescricao);

// A size figure as the print shows it: whole units.
Decimal UnidadesTamanho(const std::optional<Decimal>& quantidade);
