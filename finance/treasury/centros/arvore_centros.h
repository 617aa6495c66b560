#pragma once
// The tree of cost centres: each centre names its parent (`CodCenCus`, 0 or
// empty for a top centre).
#include <vector>

#include "business/plano_contas.h"

struct LinhaCentroCusto {
  int cod = 0;
  int codPai = 0;
  bool ativo = true;
};
// Read in the table's order: the active top centres, each followed depth
// first by its active children in that order.  A centre under a deleted one
// is left out with its whole branch, and so is a loop of parents that never
// reaches a top centre (a centre already placed is never placed again).
std::vector<NoArvore> ArvoreCentrosCusto(const std::vector<LinhaCentroCusto>& linhas);
