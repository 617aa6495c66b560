#pragma once
// Rows that follow a row of a few tables wherever it is written (the keys
// of the rights catalogue a new company brings): a data set that posts an
// INSERT or UPDATE to such a table runs the table's writer right after it,
// in the same transaction (the caller's, or one the post opens and commits
// for the two), so the row and what follows it are stored together or not
// at all.  The writer gets the table's plain name and the stored row's key.
#include <QString>
#include <functional>

using EscritaDerivada = std::function<void(const QString& tabela, const QString& chave)>;

// tabela: the plain name, any case.  A second writer for a table replaces
// the first.
void RegistrarEscritaDerivada(const QString& tabela, EscritaDerivada escrita);
// The writer of the table (plain name, any case); nullptr when none.
const EscritaDerivada* EscritaDerivadaDe(const QString& tabela);
