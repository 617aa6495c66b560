#include "nfe/model/rotinas_bytes.h"

#include <QCryptographicHash>

QByteArray CodificarBase64(const QByteArray& bytes) { return bytes.toBase64(); }

QByteArray DecodificarBase64(const QByteArray& base64) { return QByteArray::fromBase64(base64); }

QByteArray CalcularSHA1(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1); }

QString BytesParaHex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex().toUpper()); }

QByteArray EmbaralharTexto(const QByteArray& bytes, const QByteArray& chave) {
  if (chave.isEmpty()) return bytes;
  QByteArray r = bytes;
  for (qsizetype i = 0; i < r.size(); ++i) {
    const char k = chave[i % chave.size()];
    if (r[i] != k) r[i] = static_cast<char>(r[i] ^ k);
  }
  return r;
}
