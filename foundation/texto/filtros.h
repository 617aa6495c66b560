#pragma once
// Keeping only some characters of a text, or plainer ones.
#include <QString>

// Only the digits 0-9, in order.
QString SomenteNumeros(const QString& texto);
// Only the digits and the letters A-Z and a-z, in order.
QString SomenteLetrasNumeros(const QString& texto);
// The accented letters of Portuguese (and "º") replaced by plain ones; any
// other letter (ì, ù, ü, ñ, ª ...) stays.
QString RemoverAcentos(const QString& texto);
