#pragma once
// The column layout of the sales order's item grid: the widths of its 21
// columns for a font, and the font size that fills the grid's width best.
#include <QFont>
#include <vector>

// What decides the columns: widths in characters and the columns shown.
struct OpcoesLayoutGradeVenda {
  int LarguraReferencia = 13;   // characters of column 3
  int LarguraDescricao = 65;    // characters of column 4
  int DigitosQuantidade = 6;    // integer width of the quantity format
  bool DescontoItem = false;    // column 20 (right VisDesIte)
  bool Comissao = false;        // column 9 (right MudPorComIte)
  bool Custo = false;           // columns 10 and 11 (right MudValCus)
  bool Cor = false;             // columns 16 and 17 (colour module)
  bool Tamanho = false;         // column 15 (size module)
};

// The widths of the 21 columns for that font; a hidden column has width 0.
std::vector<int> LargurasGradeVenda(const QFont& fonte, const OpcoesLayoutGradeVenda& o);

// Whether the columns (each plus one pixel) fit in the grid's width less 15.
bool CabeGradeVenda(const std::vector<int>& larguras, int larguraGrade);

// The point size for the grid: from `inicial`, one point more while the
// columns still fit, and back one point once they no longer do; when they
// do not fit at the start the size stays.
int TamanhoFonteGradeVenda(QFont fonte, int inicial, int larguraGrade, const OpcoesLayoutGradeVenda& o);

// The integer digits of a "%6.2n"-style format ("%" up to "."); 0 without.
int DigitosFormatoQuantidade(const QString& formato);
