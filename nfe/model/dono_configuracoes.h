#pragma once
// What the engine's configuration needs from the component that owns it: the
// certificate, signature and transport facade (whose settings the
// configuration keeps in step as they change) and the name of the owner's
// document model.  The fiscal-document component implements it; a
// configuration without an owner only stores its values.
#include <QByteArray>
#include <QString>

#include "nfe/model/tipos_ssl.h"

class AjustesFachadaSSL {
public:
  virtual ~AjustesFachadaSSL() = default;
  virtual void SetSSLCryptLib(TSSLCryptLib valor) = 0;
  virtual void SetSSLHttpLib(TSSLHttpLib valor) = 0;
  virtual void SetSSLXmlSignLib(TSSLXmlSignLib valor) = 0;
  virtual void SetProxyHost(const QString& valor) = 0;
  virtual void SetProxyPort(const QString& valor) = 0;
  virtual void SetProxyUser(const QString& valor) = 0;
  virtual void SetProxyPass(const QString& valor) = 0;
  virtual void SetTimeOut(int valor) = 0;
  virtual void SetTimeOutPorThread(bool valor) = 0;
  virtual void SetSSLType(TSSLType valor) = 0;
  virtual void SetArquivoPFX(const QString& valor) = 0;
  virtual void SetDadosPFX(const QByteArray& valor) = 0;
  virtual void SetNumeroSerie(const QString& valor) = 0;
  virtual void SetSenha(const QByteArray& valor) = 0;
  // The CNPJ of the certificate loaded (empty when none).
  virtual QString CertCNPJ() = 0;
};

class DonoConfiguracoes {
public:
  virtual ~DonoConfiguracoes() = default;
  virtual AjustesFachadaSSL& SSL() = 0;
  // "NFe", "NFCe"... for the model the owner is working with.
  virtual QString GetNomeModeloDFe() = 0;
};
