#pragma once
// The goods movement report's running totals (exact, as every sum of
// quantities and money in the program).
#include <array>

#include "foundation/decimal.h"
#include "inventory/movement/relmovmer.h"

struct trelMovMer::Totais {
  std::array<Decimal, kTiposMovimento> qua{}, val{};
  Decimal estAnt, estEst, valorAnterior, valorAtual;
  bool linhas = false;
};
