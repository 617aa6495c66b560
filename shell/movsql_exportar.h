#pragma once
// The console's export: the rows of a data set as a text file of
// tab-separated columns.
#include <QString>

class TDataSet;

// First a line with every column's display label, then one line per row,
// from the first, with every column's display text; each column followed by
// a tab, each line ending in CR LF; UTF-8.  The file is written whole
// (temporary name, then rename); a failure raises EArquivo and leaves any
// earlier file as it was.  The current row is the same afterwards.
void ExportarComTabulacoes(TDataSet& ds, const QString& arquivo);
