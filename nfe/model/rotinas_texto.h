#pragma once
// Text and number routines the engine's writers, readers and messages share.
#include <QString>

#include "foundation/decimal.h"

// Only the digits 0-9.
QString ExtrairDigitos(const QString& texto);
// Left-filled with caractere to largura; a longer text is cut to its first
// largura characters.
QString PreencherEsquerda(const QString& texto, int largura, QChar caractere);
// The same over the decimal text of valor, filled with "0".
QString InteiroComZeros(int valor, int largura);
// "." and "," are both the decimal separator; padrao for an empty text or one
// that is no number.
double TextoParaNumero(const QString& texto, double padrao = 0);
// Formatted by a mask such as "0.00" (decimals: one "0" per required place,
// one "#" per optional place), halves away from zero, without thousands
// separator, with separador as the decimal separator.
QString NumeroParaTexto(Decimal valor, const QString& mascara = QStringLiteral("0.00"), QChar separador = u'.');
QString NumeroParaTexto(double valor, const QString& mascara = QStringLiteral("0.00"), QChar separador = u'.');
// CR LF and CR become LF, then every LF becomes quebra.
QString TrocarQuebraLinha(const QString& texto, const QString& quebra);
// Modulo 11 over digitos with the weights pesoInicial..pesoFinal from the
// rightmost digit, wrapping; 11 - remainder, 0 for the remainders 0 and 1.
int CalcularDigitoModulo11(const QString& digitos, int pesoInicial = 2, int pesoFinal = 9);
