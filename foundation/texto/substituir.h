#pragma once
// Searching, deleting and replacing parts of a text.
#include <QString>

// vezes 0: every occurrence of parte deleted; otherwise the first occurrence
// deleted vezes times.
QString RemoverTexto(const QString& parte, const QString& texto, int vezes);
// Occurrences of antigo replaced by novo, left to right (vezes 0: all, else at
// most vezes); the search resumes after the inserted text, so a novo that
// contains antigo does not loop.  An empty antigo replaces nothing.
QString SubstituirTexto(const QString& antigo, const QString& novo, const QString& texto, int vezes);
QString SubstituirTodos(const QString& antigo, const QString& novo, const QString& texto);
// Position (from 1) of the last character of the last occurrence; 0 if absent.
int UltimaPosicao(const QString& parte, const QString& texto);
