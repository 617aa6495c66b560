#pragma once
// The statement text shared by the goods movement and the stock at a past
// date: one union of the kinds' item rows, each grouped per document and
// product, with the filter's values numbered as bound parameters.  Only
// the program's own fragments go into the text.
#include <QString>
#include <QVariantList>
#include <vector>

#include "inventory/movement/movimentacao.h"

class ParametrosMovimento {
public:
  // "$n" of a new bound value.
  QString Novo(const QVariant& valor);
  const QVariantList& Valores() const { return valores_; }

private:
  QVariantList valores_;
};

// What each row of "mov" is.
enum class FormaMovimentos {
  Itens,               // an item row: "tipo, codmer, qua, val"
  ItensComDocumento,   // an item row with its document: "tipo, cod, dat, codmer, qua, val, codpedpro"
  PorDocumento,        // as ItensComDocumento, a product's lines of one document summed
};
// The common table expressions ("with" goes before) that make "mov":
// every kind listed under the filter's party, category, period and product
// conditions.
QString SqlUniaoMovimentos(const FiltroMovimento& filtro, const std::vector<TipoMovimento>& tipos,
                           ParametrosMovimento& p, FormaMovimentos forma);
// The products the filter's product conditions choose ("cod" of mercador);
// empty when it sets none.
QString SqlProdutosDoFiltro(const FiltroMovimento& filtro, ParametrosMovimento& p);
// "array[-1,1,...]": each kind's sign by its number plus one.
QString SqlSinais();
// The exact sum of a column of up to four decimals as a whole number of
// ten-thousandths (narrow and fast to add; read with Decimal::DeBruto).
QString SqlSomaExata(const QString& coluna, const QString& filtro = {});
// The stock location asked for, else the current one.
int LocalDoFiltro(const FiltroMovimento& filtro);
