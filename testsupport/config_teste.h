#pragma once
// The program folder's ini/config.ini pointing at a test's database, as an
// installation names its server: what start-up reads to connect.
#include <QFile>
#include <QString>

#include "testsupport/banco_teste.h"

// False when the file could not be written.
inline bool GravarConfigBancoTeste(const QString& arquivo, const QString& nomeBanco) {
  const ParametrosConexao p = ParametrosTeste(nomeBanco);
  QFile config(arquivo);
  if (!config.open(QIODevice::WriteOnly)) return false;
  config.write(QStringLiteral("[geral]\r\nServer=%1\r\nDatabase=%2\r\nPorta=%3\r\n")
                   .arg(p.Servidor, p.Banco)
                   .arg(p.Porta)
                   .toUtf8());
  return config.flush();
}
