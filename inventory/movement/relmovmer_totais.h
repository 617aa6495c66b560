#pragma once
// The goods movement report's running totals (exact, as every sum of
// quantities and money in the program).
#include <QHash>
#include <QString>
#include <array>
#include <vector>

#include "foundation/decimal.h"
#include "inventory/movement/relmovmer.h"

struct trelMovMer::Totais {
  std::array<Decimal, kTiposMovimento> qua{}, val{};
  Decimal estAnt, estEst, valorAnterior, valorAtual;
  bool linhas = false;
  bool hoje = false;   // the period ends today (read once: the clock is slow to ask)
  // The detail rows of each summary key, in date order.
  QHash<QString, std::vector<const DetalheMovimentacao*>> detalhes;
};
