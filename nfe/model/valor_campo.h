#pragma once
// The typed value of one XML field, as the element writer takes it and the
// tag reader gives it, and its conversions.  A conversion that does not
// apply gives 0, the empty text or the zero date, never an exception.
#include <QDateTime>
#include <QString>
#include <variant>

#include "foundation/decimal.h"

using TValorCampo = std::variant<QString, qint64, double, Decimal, QDateTime, bool>;

// Text as given, integers and decimals in plain notation ("1234.5"), a
// double in its shortest form, a date-time as yyyy-mm-ddThh:nn:ss, Booleans
// "true"/"false".
QString ValorCampoParaTexto(const TValorCampo& valor);
// Decimals and doubles rounded half away from zero; a text that is no whole
// number, a date-time and an out-of-range double give 0; true gives 1.
qint64 ValorCampoParaInteiro(const TValorCampo& valor);
double ValorCampoParaDouble(const TValorCampo& valor);
// Only a date-time converts; anything else is the zero date (null).
QDateTime ValorCampoParaDataHora(const TValorCampo& valor);

// The exact decimal text "[-]digits[.digits]" of a number: a Decimal
// exactly, a double by its shortest decimal form (2.675 stays "2.675"), a
// text in plain notation ("," taken as the point when there is no point);
// "0" for anything else.
QString ValorCampoDecimalExato(const TValorCampo& valor);
// The whole text as a 64-bit integer; anything else (a blank, a sign
// alone, too many digits) raises EConvertError, as the run time's integer
// conversion does.
qint64 TextoParaInteiroEstrito(const QString& texto);
// exato (as above) rounded half away from zero to casas decimals, always
// written with casas decimals and "." as the separator; "-0.00" never
// appears.
QString ArredondarTextoDecimal(const QString& exato, int casas);
