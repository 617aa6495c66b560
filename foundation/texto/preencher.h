#pragma once
// Padding numbers to fixed widths and repeating texts.
#include <QString>

// The digits of numero left-padded with "0" to largura; never cut.
QString CompletarZeros(int numero, int largura);
// The first (template length - digit count) characters of modelo followed by
// the digits: 5 with "000" is "005", with "   " it is "  5".
QString CompletarEsquerda(int numero, const QString& modelo);
QString Replicar(const QString& texto, int vezes);
