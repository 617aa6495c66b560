#pragma once
// The quote's item grid fitted to its width: the widths of its 18 columns
// for a font, the space they take, and the font size the fit ends on.
#include <QFont>
#include <vector>

// What decides the columns: widths in characters and the columns shown.
struct ColunasGradeOrcamento {
  int Descricao = 35;    // characters of column 4
  int Quantidade = 6;    // characters of column 6 (the quantity format's width)
  int Valor = 8;         // characters of column 7 (the unit value format's width)
  bool Custo = false;    // columns 10 and 11 (right MudValCus)
  bool Cor = false;      // columns 16 and 17 (colour module)
  bool Tamanho = false;  // column 15 (size module)
};

// The widths in pixels of the 18 columns: characters x the width of "M"
// in the font, plus 4; a hidden column -1, column 9 0.
std::vector<int> LargurasGradeOrcamento(const QFont& fonte, const ColunasGradeOrcamento& c);

// The space the columns take: each width plus one (a hidden column none).
int EspacoGradeOrcamento(const std::vector<int>& larguras);

// The point size the fit ends on: from the font's own size, one point more
// while the columns take less than the grid's width; once they take more,
// one point less at a time while the size is 8 or more; after a step down
// the first fit ends it, and an exact fit ends it at once.
int TamanhoFonteGradeOrcamento(QFont fonte, int larguraGrade, const ColunasGradeOrcamento& c);
