#pragma once
// One PPLA text record of the report engine's label output; the sheet
// framing is foundation's (foundation/impressao/ppla.h).
#include <QByteArray>
#include <QString>

#include "foundation/impressao/ppla.h"

// "3", the font size / 4, "1", "1", "000", the row (4 digits), the column
// (420 - esquerda + 1, 4 digits), the text without accents.
QByteArray RegistroTextoPPLA(int tamanhoFonte, int linha, int esquerda, const QString& texto);
