#pragma once
// The SMTP fake (smtp_falso.py, aiosmtpd) for one account: STARTTLS with
// CertificadoLocal() when asked ("--starttls", "--exigir-tls"), a refused
// recipient ("--recusar", text).  What it received: the envelope, the login,
// TLS, and what Python's own mail parser reads in each message.
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "testsupport/rede/processo_falso.h"

class SmtpFalso {
public:
  SmtpFalso(const QString& usuario, const QString& senha, const QStringList& opcoes = {});

  int Porta() const { return processo_.Porta(); }
  int Recebidas() const;
  QJsonObject Mensagem(int n) const;      // n from 1; empty when not received
  QByteArray Anexo(int n, int i) const;   // the i-th attachment (from 1) of message n

private:
  QTemporaryDir caixa_;
  ProcessoFalso processo_;
};
