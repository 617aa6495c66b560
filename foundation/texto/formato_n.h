#pragma once
// Numbers written the way the format "%n" and "%.2f" write them, for values
// held in extended precision (the calculator, sums shown in edits): two
// decimals, halves rounded away from zero, the session's separators.
#include <QString>

// "%n": thousands grouped ("1.234,50"); with largura > 0 ("%<largura>n")
// blanks on the left up to largura characters.
QString FormatoN(long double valor, int largura = 0);
// "%.2f": no grouping ("1234,50").
QString FormatoF2(long double valor);
// The reverse of FormatoN/FormatoF2: thousands separators and blanks
// dropped, the session's decimal separator; false for any other text.
bool LerNumeroLongo(const QString& texto, long double& valor);
