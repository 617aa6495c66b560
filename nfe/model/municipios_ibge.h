#pragma once
// City names and codes from the IBGE city files, one per state:
// pasta + "MunIBGE-UF" + state code + ".txt" (MunIBGE-UF35.txt for SP).  A
// line holds the 7-digit code, one separator and the name from character 9.
// An empty pasta is the program folder's MunIBGE.  A missing file gives an
// empty name or 0.  Each call reads the file.
#include <QString>

// The name on the first line that holds the code's digits anywhere, the
// code taken out and the rest trimmed.
QString ObterNomeMunicipio(const QString& uf, int codigoMunicipio, const QString& pasta = {});

// The code of the first line whose name begins with nomeMunicipio, both
// compared without accents and in upper case (so a name that begins a longer
// one matches).  A matching line whose first seven characters are no number
// raises EConvertError.
int ObterCodigoMunicipio(const QString& nomeMunicipio, const QString& uf, const QString& pasta = {});
