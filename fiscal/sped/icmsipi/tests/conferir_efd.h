#pragma once
// Runs the independent layout checker over a file's text: an empty answer
// means the file is sound, otherwise each fault found, one a line.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryFile>

#include "testsupport/pasta_teste.h"

inline QString FaltasLeiauteEfd(const QByteArray& texto) {
  QTemporaryFile arquivo;
  if (!arquivo.open() || arquivo.write(texto) != texto.size() || !arquivo.flush())
    return QStringLiteral("arquivo temporário não gravado");
  QProcess p;
  // The system's interpreter, which carries the CNPJ/CPF check module.
  p.start(QStringLiteral("/usr/bin/python3"),
          {PastaTeste::Fontes() + QStringLiteral("/fiscal/tests/oracles/sped_conferir.py"), arquivo.fileName()});
  if (!p.waitForFinished(60000)) return QStringLiteral("o conferidor não terminou");
  const QString faltas = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
  if (p.exitCode() != 0 && faltas.isEmpty()) return QStringLiteral("o conferidor falhou");
  return faltas;
}
