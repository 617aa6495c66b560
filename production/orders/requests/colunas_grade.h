#pragma once
// The string grids of the production request's forms: a fixed number of
// columns whose places the code reads, only the titled ones shown, each as
// wide as a number of letters "M" of the grid's font (plus a margin).
#include <vector>

class QTableWidget;

struct ColunaVisivel {
  int coluna;
  const char* titulo;   // UTF-8
  int letras;           // 0: the column is titled but hidden
};

// Rows selected whole, read-only, no row header; every column hidden but
// the listed ones.
void PrepararColunasGrade(QTableWidget* grade, int total, const std::vector<ColunaVisivel>& visiveis, int margem = 0);
