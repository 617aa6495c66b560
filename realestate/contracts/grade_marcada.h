#pragma once
// The read-only lists of the contract forms: a string grid (QTableWidget)
// whose first column is a tick box.  Space on a row, or a click on its tick
// cell, inverts the tick and tells the form, which keeps its totals.  The
// current row is painted light blue; money is right-aligned
// ("###,###,##0.00").
#include <QString>
#include <QStringList>
#include <functional>

#include "foundation/decimal.h"

class QTableWidget;

// Titles of the columns after the tick column (whose title is empty).
// aoInverter(linha) runs after the tick of that row changed.
void PrepararGradeMarcada(QTableWidget* grade, const QStringList& titulos, std::function<void(int linha)> aoInverter);

// A new row at the end, unticked, with the texts of the other columns; the
// columns in colunasValor are right-aligned.
int AdicionarLinhaMarcada(QTableWidget* grade, const QStringList& textos, const QList<int>& colunasValor = {});

bool LinhaMarcadaGrade(const QTableWidget* grade, int linha);
void MarcarLinhaGrade(QTableWidget* grade, int linha, bool marcada);
// Inverts the tick of the row and runs the grid's aoInverter.
void InverterLinhaGrade(QTableWidget* grade, int linha);

// "1.234,56"; an empty text for a value that is not there.
QString TextoValorGrade(const Decimal& valor);
