#pragma once
// The income statement's amounts: each line of DemResExe in its order,
// either the total of the chart-of-accounts accounts linked to it over the
// period (made positive) or a formula over the values computed before it.
#include <QString>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

struct LinhaDemonstrativo {
  QString nome;
  std::optional<Decimal> valor;   // printed when set and not 0
};

// inicio, fim: the emission period as typed.  A formula that refers to a
// position not computed shows its message and its line prints nothing.
std::vector<LinhaDemonstrativo> CalcularDemonstrativo(const QString& inicio, const QString& fim);
