#pragma once
// Deleting and sorting the rows and columns of a string grid (a
// QTableWidget).  Column titles live in the header; the integer property
// "FixedRows" (default 0) marks title rows at the top that sorting leaves in
// place.
#include <QList>
#include <QStringList>
#include <vector>

class QTableWidget;

// Rows below linha move up one place and the grid loses one row; a row that
// does not exist deletes nothing.
void ExcluirLinhaGrade(int linha, QTableWidget* grade);
// Columns right of coluna move one place left and the grid loses one column.
void ExcluirColunaGrade(int coluna, QTableWidget* grade);
// Sorts the rows below the fixed ones by the key columns in turn (ordem 0
// ascending, 1 descending): a cell that is a date sorts by the date, any other
// by its text (case counts, "10" before "9"), an empty cell first; rows
// equal in their keys keep the order of their whole text.  Rows move whole.
void OrdenarGrade(QTableWidget* grade, const QList<int>& colunas, int ordem);
// The same order for rows held outside a grid, each the texts of its cells
// by column: the indexes of the rows in their new order.  A list filled
// from a query sorts its rows before they become cells.
std::vector<int> OrdemLinhasGrade(const QList<QStringList>& linhas, const QList<int>& colunas, int ordem);
// What a key cell contributes to that order: a date as yyyy/mm/dd, a blank
// for an empty cell, any other text as it is.  Rows kept typed sort by it
// and settle ties as the grid would.
QString ParteDaChave(const QString& celula);
