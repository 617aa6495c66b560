#pragma once
// The items of a price table (`IteTabPr`, one row per table and product
// variant): adding products in bulk from their cost and the table's profit
// percentage, writing one item's prices (and the same prices for every
// variant of its reference and grade), deleting an item.
#include <QString>
#include <optional>

#include "foundation/decimal.h"

// What "Inserindo Produtos" selects: references separated by commas, with
// ranges written with "ate" (compared as upper-case text), and the section,
// sub-section and brand codes; an empty filter takes every product.
struct FiltroProdutosTabela {
  QString referencias;
  std::optional<int> codSecMer, codSubSecMer, codMar;
};

// Adds every selected variant that the table does not hold yet; with the
// table's PorLuc and a cost above zero the price comes from the cost
// (PrecoPeloCusto, reading LucSobValVen), else the row has no price.
// Items already in the table keep their rows and prices.  One transaction.
// Returns the number of rows added.
int AdicionarProdutosTabela(int codTabPre, const FiltroProdutosTabela& filtro);

struct PrecoItemTabela {
  std::optional<Decimal> ValVen, PorCom, ValPro;  // nullopt: empty
};

// Writes the item's three values; with mesmaReferenciaEGrade also into
// every item of the same table whose variant has the same reference and
// grade (one statement).  Returns the number of items written.
int GravarPrecoItemTabela(int codTabPre, int codMer, const PrecoItemTabela& preco, bool mesmaReferenciaEGrade);

// Deletes the item (table, variant).
void ExcluirItemTabela(int codTabPre, int codMer);

// What InserirMercadoriaTabelasPreco did.
struct EntradaTabelasPreco {
  int inseridos = 0;
  // A table's margin of 100 or more gave its new rows no price; the caller
  // tells (AvisarMargemTabelaIncorreta) once nobody waits on a transaction.
  bool margemIncorreta = false;
};

// Every variant of the reference enters every table marked "Inserir Novas
// Mercadorias" that does not hold it yet.  mesmoPrecoDaGrade (the
// price-table form's "Alterar automático..."): the price is the one price
// the reference's variants of the same grade already have in that table,
// 0 when they have several or none.  Otherwise the price comes from the
// product's cost and the table's PorLuc (PrecoPeloCusto), 0 when there is
// none.  Runs in the caller's transaction (its own when none is open).
EntradaTabelasPreco InserirMercadoriaTabelasPreco(const QString& referencia, bool mesmoPrecoDaGrade);

// "Margem Lucro: incorreto": a margin must be below 100.
void AvisarMargemTabelaIncorreta();

// Every variant of the reference that the table does not hold yet gets an
// item with no price.  Joins the caller's transaction.  Returns the rows
// added.
int AdicionarReferenciaTabela(int codTabPre, const QString& referencia);
