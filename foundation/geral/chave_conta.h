#pragma once
// One key of the permission catalogue (`cadastro`) written outside the
// start-up seeding: a bank account's own rights when the account is saved.
// The caption of an account's rights is "(7) Ban001 Age0123 CC4455 " (code,
// bank in three digits, agency, account, a closing blank); the start-up
// seeding and the accounts register write it alike.
#include <QString>

QString LegendaConta(const QString& cod, const QString& codBan, const QString& age, const QString& cc);

// Inserts the key (area, caption and default cut to the catalogue's sizes)
// unless a key of that name exists, without regard to case; one statement,
// so two workstations saving at once cannot both insert it.  Raises on a
// database failure.
void GarantirChavePermissao(const QString& area, const QString& chave, const QString& descricao, int padrao);
