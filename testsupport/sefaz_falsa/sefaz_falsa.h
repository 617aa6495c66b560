#pragma once
// The local tax-authority peer of the transport tests: sefaz_falsa.py
// (beside this file) on 127.0.0.1 over TLS, the client certificate
// required.  Answers are scripted per message root as files, and every
// request is recorded for the test to read back.
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class ProcessoFalso;

class SefazFalsa {
public:
  struct Pedido {
    QString caminho;
    QString tipo;  // Content-Type as received
    QString corpo;
  };

  // certificado and chave: the server's (PEM); ca: the authority whose
  // client certificates it accepts.
  SefazFalsa(const QString& certificado, const QString& chave, const QString& ca);
  ~SefazFalsa();

  int Porta() const;
  QString Url(const QString& caminho = QStringLiteral("/ws/servico")) const;
  // The answers to requests whose message root is raiz, in order (the last
  // repeats).  A first line "#status 500" and/or "#atraso 2" is taken by the
  // peer and not sent.
  void Responder(const QString& raiz, const QStringList& respostas);
  QList<Pedido> Pedidos() const;

private:
  QTemporaryDir pasta_;
  std::unique_ptr<ProcessoFalso> processo_;
};
