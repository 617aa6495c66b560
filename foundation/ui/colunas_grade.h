#pragma once
// The columns a data-aware grid shows of a data set: only the fields
// named, with their titles, widths and formats; every other field hidden.
// Applied each time the data set opens (its fields are made then), before
// the grids bound to it read their columns.
#include <QString>
#include <vector>

class TDataSet;

struct ColunaGrade {
  QString campo;            // field name, any case
  QString titulo;
  int largura = 0;          // characters; 0 keeps the field's own
  QString formato = {};     // display format; empty keeps the field's own
  bool oculta = false;      // not shown at all
};

// Chains itself after the data set's AfterOpen handler (set it first);
// applies at once when the data set is already open.
void ExibirColunas(TDataSet& conjunto, std::vector<ColunaGrade> colunas);

// The same for a grid that shows every field of its data set but a few:
// only the fields named are touched (hidden, or given their width and
// format, and their title when one is given; an empty title keeps the
// field's caption); the others stay as they are.
void AjustarColunas(TDataSet& conjunto, std::vector<ColunaGrade> colunas);
