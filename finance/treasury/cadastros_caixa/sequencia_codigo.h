#pragma once
// A register that gives its own codes (cash types, desks) writes them into a
// column the server numbers; the column's sequence is moved past the highest
// code afterwards, so a row numbered by the server never collides with one.
#include <QString>

// tabela: one of the program's own table names (never typed by a user).
void AvancarSequenciaCod(const QString& tabela);
