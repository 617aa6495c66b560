#pragma once
// Byte routines of the messages: Base64, SHA-1, hexadecimal text, gzip and
// the repeating-key XOR under which some settings are kept.
#include <QByteArray>
#include <QString>

// Standard alphabet, "=" fill.
QByteArray CodificarBase64(const QByteArray& bytes);
QByteArray DecodificarBase64(const QByteArray& base64);
// The 20 raw bytes of the digest.
QByteArray CalcularSHA1(const QByteArray& bytes);
// Two upper-case hexadecimal digits a byte.
QString BytesParaHex(const QByteArray& bytes);
// Each byte XOR the key byte at its position, the key repeated; a byte equal
// to its key byte stays as it is (no NUL is made).  Applied twice it gives the
// text back; an empty key changes nothing.
QByteArray EmbaralharTexto(const QByteArray& bytes, const QByteArray& chave);
// One gzip member (RFC 1952) holding the bytes, best compression.
QByteArray CompactarGZip(const QByteArray& bytes);
// The bytes of every gzip member in sequence.  Raises EVAZaDFeException when the
// data is not gzip or is cut short.
QByteArray DescompactarGZip(const QByteArray& gzip);
