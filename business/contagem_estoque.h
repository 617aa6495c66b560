#pragma once
// The documents that move the stock of a location, as the stock recount
// counts them: each item table with the header it belongs to, the column
// naming the product, the signed quantity and the header's condition.  One
// home for the recount (masterdata/products/conferencia_estoque.h) and for
// the start-up's schema upkeep, which gives every one of these tables its
// index on the product column.
#include <QStringList>
#include <utility>
#include <vector>

struct ParContagemEstoque {
  const char* itens;
  const char* ligacao;       // the item's link to its header; empty: the item stands alone
  const char* cabecalho;     // empty: no header
  const char* produto;       // the item's product column
  const char* quantidade;    // over i (item) and h (header)
  const char* condicao;      // over i and h; empty: every item
  QStringList colunasItens;  // besides the link and the product
  QStringList colunasCabecalho;
  bool soProducao = false;   // counted only with the production module on
};

const std::vector<ParContagemEstoque>& ParesContagemEstoque();

// A table the recount reads by product, and its product column.
using ColunaProdutoEstoque = std::pair<QString, QString>;

// Every table the recount reads by product: the item tables, the stock
// rows and the invoice items of the fiscal stock.
std::vector<ColunaProdutoEstoque> ColunasProdutoContagemEstoque();

// Of the columns given, those that exist in this schema and lead no index
// of their table.
std::vector<ColunaProdutoEstoque> ColunasProdutoSemIndice(const std::vector<ColunaProdutoEstoque>& colunas);

// "<table>_<column>" made on the column.  The names are the pairs' own
// (never outside input).  A workstation holding the table makes it give up
// after five seconds instead of waiting for it forever; raises
// EDatabaseError then, or when the index cannot be made.
void CriarIndiceProdutoEstoque(const ColunaProdutoEstoque& coluna);
