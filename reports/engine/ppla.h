#pragma once
// The PPLA label-printer framing (STX is byte 2, SOH byte 1): the block that
// starts a label, the lines that print and end it, and one text record.
// Every command is one line (CR LF).
#include <QByteArray>
#include <QString>

QByteArray InicioEtiquetaPPLA();
QByteArray FimEtiquetaPPLA();
// "3", the font size / 4, "1", "1", "000", the row (4 digits), the column
// (420 - esquerda + 1, 4 digits), the text without accents.
QByteArray RegistroTextoPPLA(int tamanhoFonte, int linha, int esquerda, const QString& texto);
