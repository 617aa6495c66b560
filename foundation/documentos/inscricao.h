#pragma once
// The state tax registration, judged by the outside checker library (the
// stand-in in platform/ installs itself here at start-up).  Foundation knows
// only this seam, so it does not depend on platform/.
#include <QString>

// The library's table of entry points.  ConsisteInscricaoEstadual takes the
// number and the state abbreviation as 8-bit texts and answers 0 for a valid
// registration; null means the library lacks the function.
struct BibliotecaInscricao {
  int (*ConsisteInscricaoEstadual)(const char* numero, const char* uf) = nullptr;
};

// Installs (or, with nullptr, removes) the library; the caller keeps it alive.
void DefinirBibliotecaInscricao(const BibliotecaInscricao* biblioteca);

// Every "ME" is dropped from the number and only its digits and letters are
// kept before the check.  True when the library accepts the registration, and
// also when no library is installed; raises tMeuErro when the library lacks
// its function.
bool ValidarInscricaoEstadual(const QString& numero, const QString& uf);
