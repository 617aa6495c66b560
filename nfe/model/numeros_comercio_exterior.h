#pragma once
// Shape checks of the import and export numbers an item carries.  None
// raises: a text of the wrong shape answers false.  The year windows are
// taken from Relogio: the number's two-digit year must lie within the
// current year's last two digits minus and plus the window.
#include <QString>

// nDI: 12 characters, all digits; digits 1-2 within one year.
bool ValidarDI(const QString& numero);
// nDI with its check digit: 11 or 12 digits, the first "2" or "4", digits
// 2-3 within one year, the last digit the modulo-11 digit (weights 2-9) of
// the others.
bool ValidarDIComDigito(const QString& numero);
// nRE: 12 characters, all digits; digits 1-2 within one year; digits 10-12
// from 1 to 999.
bool ValidarRegistroExportacao(const QString& numero);
// nDraw: 9 digits (an 11-digit number counts from its third digit); digits
// 1-2 within two years; digit 9 the modulo-11 digit (weights 2-9) of 1-8.
bool ValidarDrawback(const QString& numero);
// nRECOPI: 20 digits; digit 19 the modulo-11 digit of 1-18 with weights 1 to
// 18 from the right, digit 20 that of 1-19 with weights 1 to 19.
bool ValidarRECOPI(const QString& numero);
// NVE: two letters A-Z or a-z followed by four digits.
bool ValidarNVE(const QString& nve);
