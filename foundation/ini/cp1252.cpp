#include "foundation/ini/cp1252.h"

#include <QHash>

namespace {

// Code points of the bytes 0x80..0x9F.
constexpr char16_t kFaixa80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const QHash<char16_t, char>& Inversa() {
  static const QHash<char16_t, char> tabela = [] {
    QHash<char16_t, char> t;
    for (int i = 0; i < 32; ++i) t.insert(kFaixa80[i], static_cast<char>(0x80 + i));
    return t;
  }();
  return tabela;
}

}  // namespace

namespace Cp1252 {

QString Decodificar(const QByteArray& bytes) {
  QString texto(bytes.size(), Qt::Uninitialized);
  QChar* saida = texto.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    saida[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kFaixa80[b - 0x80]) : QChar(b);
  }
  return texto;
}

bool Codificar(const QString& texto, QByteArray& bytes) {
  QByteArray saida(texto.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const char16_t c = texto[i].unicode();
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      saida[i] = static_cast<char>(c);
      continue;
    }
    const auto it = Inversa().constFind(c);
    if (it == Inversa().constEnd()) return false;
    saida[i] = it.value();
  }
  bytes = saida;
  return true;
}

QByteArray CodificarComInterrogacao(const QString& texto) {
  QByteArray bytes;
  if (Codificar(texto, bytes)) return bytes;
  bytes.clear();
  for (const QChar c : texto) {
    QByteArray um;
    bytes += Codificar(QString(c), um) ? um : QByteArray("?");
  }
  return bytes;
}

}  // namespace Cp1252
