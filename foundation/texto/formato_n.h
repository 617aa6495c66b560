#pragma once
// Numbers written the way the format "%n" and "%.2f" write them, for values
// held in extended precision (the calculator, sums shown in edits): two
// decimals, halves rounded away from zero, the session's separators.
#include <QString>

#include "foundation/decimal.h"

// "%n": thousands grouped ("1.234,50"); with largura > 0 ("%<largura>n")
// blanks on the left up to largura characters.
QString FormatoN(long double valor, int largura = 0);
// An exact amount (money, a quantity) printed as "%n": rounded as a decimal
// to the two places shown first, so a four-place value such as 1,5750
// prints 1,58 (through a binary double it would print 1,57).  Every report
// that prints a Decimal goes through here.
QString FormatoNDecimal(const Decimal& valor, int largura = 0);
// "%.2f": no grouping ("1234,50").
QString FormatoF2(long double valor);
// The reverse of FormatoN/FormatoF2: thousands separators and blanks
// dropped, the session's decimal separator; false for any other text.
bool LerNumeroLongo(const QString& texto, long double& valor);
