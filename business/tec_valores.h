#pragma once
// How the companion exchange writes and reads values (pure).
#include <QDate>
#include <QString>

#include "foundation/decimal.h"

// Eleven digits: the value with two decimals, everything but digits and
// letters dropped (separator and sign), zeros on the left; never cut.
QString ValorTEC(const Decimal& valor);
// "ddmmyyyy"; empty for no date.
QString DataTEC(const QDate& data);
// An answer's "ddmmyyyy" as a date (invalid when it is not one).
QDate DataDeTEC(const QString& texto);
// Two digits at least.
QString ContagemTEC(int n);
// "BBB;CCCCCC;ddmmyyyy;VVVVVVVVVVV": bank 999 sends "000;000000", banks below
// 990 their own code and cheque, 990 to 998 and above 999 "999;999999".
QString LinhaChequeTEC(int codBan, const QString& che, const QDate& vencimento, const Decimal& valor);
// The answer's CNPJ/CPF formatted: 11 characters as 999.999.999-99, 14 as
// 99.999.999/9999-99, anything else empty.
QString CgcDeTEC(const QString& texto);
