#pragma once
// A local FTP account for the transfer tests: the fake server (ftp_falso.py)
// serving a folder of its own to one user, and the program's libcurl
// transfers installed for as long as the object lives.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "platform/curl_transferencias.h"
#include "testsupport/rede/processo_falso.h"

class ServidorFtpTeste {
public:
  ServidorFtpTeste(const QString& usuario, const QString& senha);
  ~ServidorFtpTeste();
  ServidorFtpTeste(const ServidorFtpTeste&) = delete;
  ServidorFtpTeste& operator=(const ServidorFtpTeste&) = delete;

  int Porta() const { return ftp_->Porta(); }   // 0 (and a test failure) when it did not start
  QString Servidor() const { return ftp_->Servidor(); }

  // A path inside the served folder; Ler gives a file's bytes (none when missing).
  QString Arquivo(const QString& relativo) const { return pasta_.filePath(relativo); }
  QByteArray Ler(const QString& relativo) const;

  // The account as the program reads it from \ini\servicos.ini: the
  // server under chaveServidor, "Usuario" and "Senha" (senha may differ
  // from the server's, to try a refused login).
  void GravarConta(const QString& secao, const QString& chaveServidor, const QString& senha) const;

private:
  QTemporaryDir pasta_;
  QString usuario_;
  TransferenciasCurl curl_;
  TransferenciasInternet* anterior_ = nullptr;
  std::unique_ptr<ProcessoFalso> ftp_;
};
