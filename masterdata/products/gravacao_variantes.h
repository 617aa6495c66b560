#pragma once
// Posting a product: the variant rows of its reference (one per size and
// colour of the register's grids), its own row, then the stock rows, the
// price-table rows and the cost history, all in one transaction.
#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

struct TamanhoVariante {
  QString CodTam;            // as the grid shows it now
  QString CodTamCarregado;   // as it was loaded (or first entered)
  std::optional<int> Gra;
  std::optional<Decimal> ValCus, PesLiq;   // the per-size columns, when shown (empty: the product's)
};

struct CorVariante {
  QString CodPad, CodPadCarregado;
};

struct ProdutoPostado {
  int cod = 0;                        // 0: a new product
  QString referenciaGravada;          // the stored reference (a new product: the typed one)
  QMap<QString, QVariant> campos;     // the visible row's values, by lower-case field name
  std::vector<TamanhoVariante> tamanhos;   // in Ord order; none counts as one empty size
  std::vector<CorVariante> cores;          // in code order; none counts as one empty colour
  bool custoPorTamanho = false, pesoPorTamanho = false;
};

// What the product's own row takes before it is written.
struct LinhaPropria {
  QString CodTam, CodPad;
  std::optional<int> Gra;
  std::optional<Decimal> ValCus, PesLiq;   // set only from a per-size column
  std::optional<int> filtro;               // 0 for the first row of a new product
};

// Writes every variant but the product's own row: a variant found by the
// stored reference and the loaded codes is updated, a missing one inserted;
// each takes the product's columns (but cod, estest, estatu, filtro and
// codean), its size, grade, colour, cost and weight, and filtro 1.  Joins
// the caller's transaction.  Returns what the own row takes.
LinhaPropria GravarVariantesProduto(const ProdutoPostado& produto);

// After the product's own row: every variant's stock rows, its entry in
// the price tables (mesmoPrecoDaGrade: the price-table form's "Alterar
// automático...") and, when the cost differs from custoAnterior, a cost
// history row.  Joins the caller's transaction.  True when a price table's
// margin of 100 or more gave no price (the caller tells after the commit).
bool ConcluirPostagemProduto(const QString& referencia, int cod, const Decimal& custo, const Decimal& custoAnterior,
                             bool mesmoPrecoDaGrade);

struct ResultadoPostagemProduto {
  int cod = 0;
  bool margemIncorreta = false;   // a price table's margin of 100 or more
};

// The whole post in one transaction: the variants, the own row (gravarPropria
// writes it and answers its cod), then ConcluirPostagemProduto.  Any failure
// rolls everything back and raises.
ResultadoPostagemProduto PostarProduto(const ProdutoPostado& produto,
                                       const std::function<int(const LinhaPropria&)>& gravarPropria,
                                       bool mesmoPrecoDaGrade, const Decimal& custoAnterior);
