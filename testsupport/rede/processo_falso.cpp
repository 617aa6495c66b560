#include "testsupport/rede/processo_falso.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include "testsupport/pasta_teste.h"

namespace {
constexpr int kEsperaInicioMs = 20000;

QString Interpretador() {
  const QString debian = QStringLiteral("/usr/bin/python3");
  return QFileInfo::exists(debian) ? debian : QStringLiteral("python3");
}
}  // namespace

ProcessoFalso::ProcessoFalso(const QString& script, const QStringList& argumentos) {
  processo_.setProcessChannelMode(QProcess::SeparateChannels);
  processo_.setProgram(Interpretador());
  // A bare name is a script of this folder; a path is taken as given.
  const QString caminho = QFileInfo(script).isAbsolute() ? script : PastaTeste::Fontes() + QStringLiteral("/testsupport/rede/") + script;
  processo_.setArguments(QStringList{caminho} + argumentos);
  processo_.start();
  while (processo_.waitForReadyRead(kEsperaInicioMs) && !processo_.canReadLine()) {
  }
  porta_ = processo_.readLine().trimmed().toInt();
  EXPECT_GT(porta_, 0) << script.toStdString() << ": " << processo_.readAllStandardError().toStdString();
}

ProcessoFalso::~ProcessoFalso() {
  processo_.terminate();
  if (!processo_.waitForFinished(5000)) {
    processo_.kill();
    processo_.waitForFinished(5000);
  }
}
