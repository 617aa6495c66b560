#pragma once
// Reading and writing the numbers that users type: integers, floating-point
// values and money, with the workstation's separators.  The readers never
// raise: unreadable text is 0.
#include <QString>

#include "foundation/decimal.h"

int ConverterInteiro(const QString& texto);
// Blanks and thousands separators are dropped; the decimal separator is the
// setting's (pt_BR: "1.234,56" is 1234.56 and "1.5" is 15).
double ConverterReal(const QString& texto);
Decimal ConverterMoeda(const QString& texto);
// Two decimals, halves away from zero.
Decimal ArredondarValor(Decimal valor);
double ValorAbsoluto(double valor);

bool VerificarInteiro(const QString& texto);
bool VerificarNumero(const QString& texto);

// Display format of a numeric field from its declaration "size.decimals"
// ("10.2" gives "###,##0.00"); a declaration without a point raises
// EConvertError.
QString MontarMascaraNumero(const QString& declaracao);
// "h:mm:ss" with the hours at least two digits and grouped by thousands.
QString SegundosParaHora(int segundos);

// The strict readings under the readers, without blanks or grouping.
// LerInteiro: an optional sign and digits within 32 bits.  LerReal: an
// optional sign, digits with the given decimal separator, an optional exponent.
bool LerInteiro(const QString& texto, int& valor);
bool LerReal(const QString& texto, const QString& separadorDecimal, double& valor);
