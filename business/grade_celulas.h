#pragma once
// Cells and titles of a string grid (a QTableWidget whose column titles are
// its header), read as texts: a cell without an item is empty.
#include <QString>
#include <QStringList>
#include <vector>

class QTableWidget;

QString Celula(const QTableWidget* grade, int linha, int coluna);
void DefinirCelula(QTableWidget* grade, int linha, int coluna, const QString& texto);
QString Titulo(const QTableWidget* grade, int coluna);
void DefinirTitulo(QTableWidget* grade, int coluna, const QString& texto);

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
