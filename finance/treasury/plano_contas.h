#pragma once
// The dotted chart-of-accounts code: an account's nature ("D" debit, "C"
// credit, empty for either) is the one of the top-level entry its code
// starts with, the part before the first point.
#include <QString>

QString RaizCodigoPlano(const QString& codSeq);
// The nature of the account whose dotted code is codSeq, read from its
// top-level entry (its own row when the code has no point).
QString NaturezaPlano(const QString& codSeq);
// Kinds 2 (payable) and 4 (purchase entry) take debit accounts, kind 3
// (receivable) credit accounts; an empty nature fits every kind.
bool NaturezaCabeNoMovimento(int tipMov, const QString& natureza);
