#pragma once
// A program folder laid out as an installation for the benchmarks that run
// the start-up: the shipped INI files under ini/ (any earlier copy removed)
// and a config.ini pointing at the database on BENCH_HOST / BENCH_PORT.
// The including target defines SISTEMA_FONTES (the source tree).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <stdexcept>

inline void InstalarPastaBench(const QString& pasta, const QString& banco) {
  QDir ini(pasta + "/ini");
  ini.removeRecursively();
  QDir(pasta).mkpath("ini");
  for (const QFileInfo& f : QDir(QStringLiteral(SISTEMA_FONTES) + "/resources/ini").entryInfoList(QDir::Files))
    QFile::copy(f.absoluteFilePath(), ini.filePath(f.fileName()));
  QFile config(ini.filePath("config.ini"));
  if (!config.open(QIODevice::WriteOnly)) throw std::runtime_error("não foi possível gravar config.ini");
  const int porta = qEnvironmentVariableIntValue("BENCH_PORT");
  config.write(QString("[geral]\r\nServer=%1\r\nDatabase=%2\r\nPorta=%3\r\n[Instalacao.0]\r\nFantasia=Bench\r\n")
                   .arg(QString::fromLocal8Bit(qgetenv("BENCH_HOST")), banco)
                   .arg(porta ? porta : 5432)
                   .toUtf8());
}
