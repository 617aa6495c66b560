#pragma once
// How the sale contract form reads and shows its texts: money as plain
// text ("3000,00"), dates typed in the masked edits, the rights it asks
// about without a message, and the strict readings used when the contract
// is written: a typed value is taken as the field would take it (the
// workstation's decimal separator, no thousands separators), anything else
// raising EConvertError with the text that did not read.
#include <QDate>
#include <QString>

#include "foundation/decimal.h"

QString TextoMoeda(const Decimal& valor);
// An invalid or empty date (the mask's "//") gives an invalid QDate.
QDate DataDigitada(const QString& texto);
// The current user's right; a key the catalogue lacks denies, silently.
bool DireitoContrato(const QString& chave);

// Empty text is 0.
Decimal ValorDigitado(const QString& texto);
int InteiroDigitado(const QString& texto);
