#pragma once
// A stand-in for a program the system runs: a script written where the
// system looks for it, executable by its owner.
#include <QByteArray>
#include <QFile>
#include <QString>

// True when the script was written and made executable.
inline bool EscreverProgramaFalso(const QString& caminho, const QByteArray& script) {
  QFile programa(caminho);
  if (!programa.open(QIODevice::WriteOnly)) return false;
  const bool escrito = programa.write(script) == script.size();
  programa.close();
  return escrito && programa.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
