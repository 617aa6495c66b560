#pragma once
// EAN-13 codes of products: the GS1 check digit, the check of a 13-character
// reference and the code "Preencher Ean13" gives a variant.
#include <QString>
#include <optional>

// The check digit (0-9) of 12 digits; -1 when the text is not 12 digits.
int DigitoEan13(const QString& corpo);

// A reference of exactly 13 characters must end with the check digit of its
// first 12; references of any other length are not examined (true).
bool ReferenciaEan13Valida(const QString& referencia);

// "1", zeros, the reference, to 12 digits, then the check digit; nothing
// when the reference is empty, not all digits or longer than 11.
std::optional<QString> Ean13DaReferencia(const QString& referencia);
