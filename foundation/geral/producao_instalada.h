#pragma once
// The production module of the company in use: its switch is on and the
// table of its dictionary part that the caller reads (transfers,
// reservations, compositions) is in the database.  Code outside the module
// that reads those tables asks this first and skips that step when it is
// off: a company without production has no transfers, reservations or
// compositions to count.
#include <QString>

bool ProducaoInstalada(const QString& tabela = QStringLiteral("transfer"));
