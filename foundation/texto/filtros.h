#pragma once
// Keeping only some characters of a text, or plainer ones.
#include <QString>

// A digit 0-9 (no other script's digits).
inline bool DigitoAscii(QChar c) { return c >= u'0' && c <= u'9'; }

// Only the digits 0-9, in order.
QString SomenteNumeros(const QString& texto);
// Only the digits and the letters A-Z and a-z, in order.
QString SomenteLetrasNumeros(const QString& texto);
// The accented letters of Portuguese (and "º") replaced by plain ones; any
// other letter (ì, ù, ü, ñ, ª ...) stays.
QString RemoverAcentos(const QString& texto);
