#pragma once
// A grid's column layout kept in a small INI file of our own: section
// "Colunas", one line per column in display order, field name = width in
// pixels.  A layout saved for another set of columns is not applied.
#include <QString>

class TDBGrid;

// Applies the layout of arquivo ("\ini\..." under the program folder);
// false when there is none or it does not fit the grid's columns.
bool CarregarLayoutGradeArquivo(TDBGrid& grade, const QString& arquivo);
// Writes the grid's layout, the file written whole; raises EArquivo when it
// cannot be written.
void SalvarLayoutGradeArquivo(const TDBGrid& grade, const QString& arquivo);
