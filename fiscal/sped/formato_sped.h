#pragma once
// How the fiscal digital-bookkeeping files write their values: amounts with
// a decimal comma and no grouping, dates as ddmmyyyy, codes with digits and
// letters only, and free text that can never break the "|" layout.
#include <QDate>
#include <QString>

#include "foundation/decimal.h"

// Two decimals, halves away from zero, decimal comma, no grouping:
// "1234,56", zero "0,00".
QString NumeroSped(const Decimal& valor);
// The shortest form up to four decimals: "17,5", "3", "0,1234".
QString NumeroSpedCurto(const Decimal& valor);
// "ddmmyyyy"; an invalid date gives an empty field.
QString DataSped(const QDate& data);
// Only the digits and the letters A-Z/a-z (CNPJ, CPF, NCM, registrations).
QString CodigoSped(const QString& texto);
// A free-text field: "|", CR and LF would shift every later field of the
// line, so each becomes a blank.
QString TextoSped(const QString& texto);
