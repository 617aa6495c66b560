#include "nfe/model/rotinas_bytes.h"

#include <QCryptographicHash>

#include <zlib.h>

#include "nfe/model/excecao_dfe.h"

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

namespace {

constexpr int kJanelaGZip = 15 + 16;  // zlib's window bits that mean a gzip wrapper

[[noreturn]] void FalhaGZip(const char* etapa) {
  throw EVAZaDFeException(QStringLiteral("Falha ao descompactar GZip: %1").arg(QString::fromLatin1(etapa)));
}

}  // namespace

QByteArray CompactarGZip(const QByteArray& bytes) {
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, kJanelaGZip, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw EVAZaDFeException(QStringLiteral("Falha ao compactar GZip"));
  QByteArray saida(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(bytes.size()))), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(saida.data());
  z.avail_out = static_cast<uInt>(saida.size());
  const int r = deflate(&z, Z_FINISH);
  const auto escritos = static_cast<qsizetype>(z.total_out);
  deflateEnd(&z);
  if (r != Z_STREAM_END) throw EVAZaDFeException(QStringLiteral("Falha ao compactar GZip"));
  saida.truncate(escritos);
  return saida;
}

QByteArray DescompactarGZip(const QByteArray& gzip) {
  QByteArray saida;
  z_stream z{};
  if (inflateInit2(&z, kJanelaGZip) != Z_OK) FalhaGZip("início");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.constData()));
  z.avail_in = static_cast<uInt>(gzip.size());
  char bloco[16384];
  int r = Z_OK;
  while (true) {
    z.next_out = reinterpret_cast<Bytef*>(bloco);
    z.avail_out = sizeof bloco;
    r = inflate(&z, Z_NO_FLUSH);
    if (r != Z_OK && r != Z_STREAM_END) break;
    saida.append(bloco, static_cast<qsizetype>(sizeof bloco - z.avail_out));
    if (r == Z_STREAM_END) {
      if (z.avail_in == 0) break;
      inflateReset(&z);  // another member follows
    }
  }
  inflateEnd(&z);
  if (r != Z_STREAM_END) FalhaGZip(gzip.isEmpty() ? "dados vazios" : "dados inválidos ou incompletos");
  return saida;
}
