#pragma once
// What the tax routine needs of the products of a note's items, read for
// all of them at once: commands that tax every item again ask nothing per
// item.
#include <QString>
#include <map>

#include "foundation/decimal.h"

struct ProdutoItemNota {
  QString claFis;        // the product's fiscal class, trimmed
  Decimal aliquotaIpi;   // its IPI rate where the register keeps one, else 0
};

// By item code; an item whose product is not registered is absent.
std::map<int, ProdutoItemNota> ProdutosDosItensNota(int c);
