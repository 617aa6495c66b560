#pragma once
// Raw bytes in and out of files, for tests that compare files byte for byte.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <stdexcept>

inline void EscreverBytes(const QString& caminho, const QByteArray& bytes) {
  QFile f(caminho);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("não abriu");
  f.write(bytes);
}

inline QByteArray LerBytes(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}
