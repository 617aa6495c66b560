#pragma once
// The production flow: per reference and colour, how many pieces of each
// size the stage transfers have put into each production cell.  A transfer
// whose situation is 0 adds its items to its destination cell; one whose
// situation is 2 takes them out of its origin cell; others count nothing.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct FiltroFluxoProducao {
  std::optional<int> ordem;   // one production order
  QString referencia;          // one reference, in any letter case
};

// The rows of the display: per reference and colour an empty row, the
// reference row (product code, reference, description, colour code and
// name, then the size titles) and one row per cell that holds something
// (its code and name under the colour columns, then the pieces per size).
// Sizes are the columns of `tamanho` in order, then any size the data has
// that the table lacks.
struct FluxoProducao {
  QStringList tamanhos;
  QList<QStringList> linhas;   // each kColunasFixasFluxo + tamanhos.size() wide
};
inline constexpr int kColunasFixasFluxo = 5;

FluxoProducao MontarFluxoProducao(const FiltroFluxoProducao& filtro);
