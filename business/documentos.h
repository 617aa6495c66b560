#pragma once
// Small procedures of the document forms.
#include <QDate>
#include <QString>

// Before a new movement of table Tabela: the code of a movement of the same
// customer on the same day (and, when EntSai is given, of the same
// direction) that the user chose to reuse, or 0 to go on with a new one.
// Runs only when the option "CodCliDup" of table config is set, is not -1
// and is not CodCli itself (the generic customer, whose repeats are normal).
// A table that does not exist raises the database's error.
int VerificarMovimentoDuplicado(const QString& Data, const QString& CodCli, const QString& Tabela,
                                const QString& EntSai);

// The invoice forms refuse an invoice dated before the last one when this
// answers true; no such rule is in force, so it answers false.
bool VerificarDataUltimaNota(const QString& ProTer, int CodNota, const QDate& DatEmi);

// Called after an instalment is written; nothing is done with it.
void NotificarParcelaGerada(const QString& Documento, const QString& Parcela, const QString& FormaPagamento);
