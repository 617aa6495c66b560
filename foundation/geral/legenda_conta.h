#pragma once
// The caption of a bank account's own rights in the permission catalogue:
// "(7) Ban001 Age0123 CC4455 " (code, bank in three digits, agency,
// account, a closing blank).  The start-up seeding and the accounts
// register write it alike.
#include <QString>

QString LegendaConta(const QString& cod, const QString& codBan, const QString& age, const QString& cc);
