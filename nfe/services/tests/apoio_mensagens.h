#pragma once
// What the message tests share: the fixtures' folder, xmllint's verdict
// against the layout's schema package, and a few valid numbers.
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include "testsupport/pasta_teste.h"

namespace apoio_mensagens {

inline QString LerDado(const QString& nome) {
  QFile arquivo(PastaTeste::Fontes() + QStringLiteral("/nfe/services/tests/dados/") + nome);
  if (!arquivo.open(QIODevice::ReadOnly)) return QStringLiteral("sem o arquivo ") + nome;
  return QString::fromUtf8(arquivo.readAll()).trimmed();
}

// Empty when xmllint accepts the text against the package's schema file;
// its messages otherwise.
inline QString ConferirEsquema(const QString& xml, const QString& esquema) {
  QTemporaryDir pasta;
  const QString caminho = pasta.filePath(QStringLiteral("mensagem.xml"));
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly)) return QStringLiteral("sem arquivo temporário");
  arquivo.write(xml.toUtf8());
  arquivo.close();
  QProcess xmllint;
  xmllint.start(QStringLiteral("xmllint"),
                {QStringLiteral("--noout"), QStringLiteral("--schema"),
                 PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas/") + esquema, caminho});
  if (!xmllint.waitForFinished(60000)) return QStringLiteral("xmllint não terminou");
  if (xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0) return {};
  return QString::fromUtf8(xmllint.readAllStandardError());
}

// Keys of state 35, May 2019, issuer 11.222.333/0001-81.
inline QString ChaveModelo55() { return QStringLiteral("35190511222333000181550010000000011000000013"); }
inline QString ChaveModelo65() { return QStringLiteral("35190511222333000181650010000000011000000016"); }
inline QString CNPJValido() { return QStringLiteral("11222333000181"); }
inline QString CPFValido() { return QStringLiteral("12345678909"); }

}  // namespace apoio_mensagens
