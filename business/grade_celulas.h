#pragma once
// Cells and titles of a string grid (a QTableWidget whose column titles are
// its header), read as texts: a cell without an item is empty.
#include <QString>
#include <QStringList>
#include <vector>

class QLineEdit;
class QTableWidget;
class QWidget;

QString Celula(const QTableWidget* grade, int linha, int coluna);
void DefinirCelula(QTableWidget* grade, int linha, int coluna, const QString& texto);
QString Titulo(const QTableWidget* grade, int coluna);
void DefinirTitulo(QTableWidget* grade, int coluna, const QString& texto);

// True while foco is the editor of one of g's cells.
bool EditandoCelulaGrade(const QTableWidget* g, const QWidget* foco);

// The field aid (F3) of g's current cell through a hidden edit named for
// its column: `auxiliar` holds the cell's text while AbrirAuxiliarCampo
// works on it; a changed result is written back to the cell, so the grid's
// edit handler hears it.  False when foco is not in g.
bool AuxiliarCelulaGrade(QTableWidget* g, QWidget* foco, QLineEdit* auxiliar);

// The grid's cells take whole pieces only (0 to 99999).  True when this
// call gave the grid that rule, false when it had it already.
bool AceitarSoPecasInteiras(QTableWidget* g);

// A copy of a grid's texts, for routines whose source and target may be
// the same grid.
struct CopiaGrade {
  QStringList titulos;
  std::vector<QStringList> linhas;
};
CopiaGrade CopiarGrade(const QTableWidget* grade);

// A number as Format's "%n" writes it: two decimals, thousands grouped,
// with the session's separators.
QString FormatarNumeroN(double valor);
