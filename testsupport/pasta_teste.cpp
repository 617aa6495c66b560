#include "testsupport/pasta_teste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/sessao/sessao.h"

PastaTeste::PastaTeste() : dir_(std::make_unique<QTemporaryDir>()), pastaAnterior_(PastaSistema) {
  QDir destino(dir_->path());
  for (const QString& pasta : {QStringLiteral("ini"), QStringLiteral("figuras")}) {
    destino.mkpath(pasta);
    QDir origem(Fontes() + "/resources/" + pasta);
    for (const QFileInfo& f : origem.entryInfoList(QDir::Files))
      QFile::copy(f.absoluteFilePath(), destino.filePath(pasta + "/" + f.fileName()));
  }
  // The IBGE city files, where scripts/pasta.sh lays them.
  destino.mkpath(QStringLiteral("MunIBGE"));
  QDir municipios(Fontes() + "/resources/nfe/MunIBGE");
  for (const QFileInfo& f : municipios.entryInfoList({QStringLiteral("MunIBGE-UF*.txt")}, QDir::Files))
    QFile::copy(f.absoluteFilePath(), destino.filePath("MunIBGE/" + f.fileName()));
  // The service-note component's city and provider tables.
  destino.mkpath(QStringLiteral("NFSe/ArqIni"));
  QDir tabelasNfse(Fontes() + "/resources/nfse/ArqIni");
  for (const QFileInfo& f : tabelasNfse.entryInfoList(QDir::Files))
    QFile::copy(f.absoluteFilePath(), destino.filePath("NFSe/ArqIni/" + f.fileName()));
  // The folders scripts/pasta.sh creates.
  QFile pastas(Fontes() + "/resources/pastas.txt");
  if (pastas.open(QIODevice::ReadOnly | QIODevice::Text))
    for (const QByteArray& linha : pastas.readAll().split('\n'))
      if (!linha.trimmed().isEmpty() && !linha.startsWith('#')) destino.mkpath(QString::fromUtf8(linha.trimmed()));
  PastaSistema = dir_->path();
}

PastaTeste::~PastaTeste() { PastaSistema = pastaAnterior_; }

QString PastaTeste::Caminho() const { return dir_->path(); }
QString PastaTeste::Arquivo(const QString& relativo) const { return Caminho() + "/" + relativo; }
QString PastaTeste::Fontes() { return QStringLiteral(SISTEMA_FONTES); }
