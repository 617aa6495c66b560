#pragma once
// State abbreviations and IBGE state codes as the documents use them.  The
// abbreviations are upper case (lower case is no state); the codes 90 and 91
// are the Federal District's too; "EX" (abroad) is an abbreviation without a
// code.
#include <QString>

// The abbreviation of one of the 27 state codes; empty for any other number.
QString CUFToUF(int codigo);
// The code of an abbreviation; 0 for "EX" and any other text.
int ConverterUFCodigo(const QString& uf);
// CUFToUF, and "DF" for 90 and 91.
QString CodigoIBGEParaUF(int codigo);
bool VerificarUF(const QString& uf);
bool VerificarCodigoUF(int codigo);
