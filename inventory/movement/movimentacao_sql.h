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

// "tipo, cod, dat, codmer, qua, val, codpedpro" of every kind listed, under
// the filter's party, category, period and product conditions.
QString SqlUniaoMovimentos(const FiltroMovimento& filtro, const std::vector<TipoMovimento>& tipos,
                           ParametrosMovimento& p);
// The products the filter's product conditions choose ("cod" of mercador);
// empty when it sets none.
QString SqlProdutosDoFiltro(const FiltroMovimento& filtro, ParametrosMovimento& p);
// "array[-1,1,...]": each kind's sign by its number plus one.
QString SqlSinais();
// The stock location asked for, else the current one.
int LocalDoFiltro(const FiltroMovimento& filtro);
