#pragma once
// What the composition's text reports print alike: numbers by their
// printf-like format in the session's separators, and a product's notes.
#include <QString>
#include <QStringList>

namespace composicao {

// "%10.4f", "%8.4f", "%10.2f"...
QString NumeroTexto(const char* formato, double valor);
// A whole number right-aligned in four columns ("%4d").
QString DiasTexto(int dias);
// The stored lines of the product's notes (`mercador.Obs`), without their
// line breaks and trailing empty lines; none where the installation's
// products have no notes field.
QStringList ObservacoesProduto(int cod);

}  // namespace composicao
