#pragma once
// Windows-1252, the ANSI code page of the workstations: files without a
// byte-order mark are in it.  Bytes 0x80..0x9F carry €, ‚, ƒ, „ ... (not the
// C1 controls of ISO-8859-1); the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the code points of the same value so
// that every byte survives a read and a write.
#include <QByteArray>
#include <QString>

namespace Cp1252 {
QString Decodificar(const QByteArray& bytes);
// False when the text has a character the code page lacks (bytes untouched).
bool Codificar(const QString& texto, QByteArray& bytes);
// For files exchanged between workstations: a character the code page
// lacks travels as "?".
QByteArray CodificarComInterrogacao(const QString& texto);
}  // namespace Cp1252
