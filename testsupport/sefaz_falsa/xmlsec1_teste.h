#pragma once
// xmlsec1 (an independent verifier) on a signed document: the throwaway
// authority trusted, the Id attribute of idAttr ("namespace:element")
// registered, extra arguments (such as --node-xpath) after; its output in
// saida.
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "testsupport/sefaz_falsa/certificados_dfe.h"

inline bool Xmlsec1Verifica(const QString& xml, const QString& idAttr, const QStringList& extras, QString& saida) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("assinado.xml"));
  QFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(xml.toUtf8());
  f.close();
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral("xmlsec1"), QStringList{QStringLiteral("--verify"), QStringLiteral("--trusted-pem"),
                                                 CertificadosTesteDfe().ca, QStringLiteral("--id-attr:Id"), idAttr}
                                         << extras << arquivo);
  const bool terminou = p.waitForFinished(60000);
  saida = QString::fromUtf8(p.readAll());
  return terminou && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
