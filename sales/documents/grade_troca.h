#pragma once
// The look of a grid of returned items, as the exchange form and the sale's
// exchange grid show it: widths in characters of the grid's own font
// (reference larguraReferencia, name larguraMercadoria, unit 2, quantity 6, unit value 8,
// total 9, size 3, colour code 3, colour 20), with colours a small regular
// type, the colour and size columns only where the company uses them, and
// the code, cost and factor columns hidden.  The totals row takes the same
// font and columns.  Titles are the caller's.
class QTableWidget;

void FormatarGradeItensTroca(QTableWidget* itens, QTableWidget* totais, int larguraMercadoria, int larguraReferencia = 13);
