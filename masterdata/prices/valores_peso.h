#pragma once
// Weight-indexed prices: the products whose supplier description carries a
// weight ("1,5GR", "2FT") get sale price = sale index x weight and cost =
// cost index x weight, one statement per product.
#include <QList>
#include <QString>

#include "foundation/decimal.h"

struct IndicesValoresPeso {
  Decimal venda;
  Decimal custo;
  QList<int> secoes;     // empty: every section
  QList<int> subsecoes;  // empty: every sub-section
};

// The codes of a typed list ("1, 2,3"); what is not a whole number is left out.
QList<int> CodigosListaValoresPeso(const QString& texto);

// Writes the prices in one transaction; a failing write rolls the whole
// series back and is told.  Returns the number of products written, -1
// after a failure (nothing written).
int AlterarValoresPorPeso(const IndicesValoresPeso& indices);
