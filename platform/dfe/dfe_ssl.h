#pragma once
// The certificate, signature, schema and HTTPS facade of the fiscal-document
// engine, on OpenSSL 3, libxmlsec1, libxml2 and libcurl.  One implementation
// serves every library choice of the configuration.  The configuration
// keeps its settings in step (AjustesFachadaSSL); the certificate is read
// from the PKCS#12 data, the PKCS#12 file or the personal store (by serial
// number), in that order, the first time it is needed.  No password or
// certificate byte ever reaches a message, a log line or libcurl.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>

#include "nfe/model/dono_configuracoes.h"

class TDFeSSL : public AjustesFachadaSSL {
public:
  using TDFeSSLAntesDeAssinar =
      std::function<void(QString& ConteudoXML, const QString& docElement, const QString& infElement,
                         const QString& SignatureNode, const QString& SelectionNamespaces, const QString& IdSignature)>;

  TDFeSSL();
  ~TDFeSSL() override;
  TDFeSSL(const TDFeSSL&) = delete;
  TDFeSSL& operator=(const TDFeSSL&) = delete;

  // Settings.  A change of certificate source or password drops the
  // certificate read so far.
  void SetSSLCryptLib(TSSLCryptLib valor) override { sslCryptLib_ = valor; }
  void SetSSLHttpLib(TSSLHttpLib valor) override { sslHttpLib_ = valor; }
  void SetSSLXmlSignLib(TSSLXmlSignLib valor) override { sslXmlSignLib_ = valor; }
  void SetProxyHost(const QString& valor) override { proxyHost_ = valor; }
  void SetProxyPort(const QString& valor) override { proxyPort_ = valor; }
  void SetProxyUser(const QString& valor) override { proxyUser_ = valor; }
  void SetProxyPass(const QString& valor) override { proxyPass_ = valor; }
  void SetTimeOut(int valor) override { timeOut_ = valor; }
  void SetTimeOutPorThread(bool valor) override { timeOutPorThread_ = valor; }
  void SetSSLType(TSSLType valor) override { sslType_ = valor; }
  void SetArquivoPFX(const QString& valor) override;
  void SetDadosPFX(const QByteArray& valor) override;
  void SetNumeroSerie(const QString& valor) override;
  void SetSenha(const QByteArray& valor) override;

  TSSLCryptLib SSLCryptLib() const { return sslCryptLib_; }
  TSSLHttpLib SSLHttpLib() const { return sslHttpLib_; }
  TSSLXmlSignLib SSLXmlSignLib() const { return sslXmlSignLib_; }
  const QString& ProxyHost() const { return proxyHost_; }
  const QString& ProxyPort() const { return proxyPort_; }
  const QString& ProxyUser() const { return proxyUser_; }
  bool TemProxyPass() const { return !proxyPass_.isEmpty(); }
  int TimeOut() const { return timeOut_; }
  bool TimeOutPorThread() const { return timeOutPorThread_; }
  TSSLType SSLType() const { return sslType_; }
  const QString& ArquivoPFX() const { return arquivoPFX_; }
  const QByteArray& DadosPFX() const { return dadosPFX_; }
  const QString& NumeroSerie() const { return numeroSerie_; }

  QString NameSpaceURI;
  // The services set it: the certificate goes on the HTTPS connection.
  bool UseCertificateHTTP = false;
  // Called before signing with a copy of the text; a text it changes is
  // the answer and nothing is signed.
  TDFeSSLAntesDeAssinar AntesDeAssinar;

  // The certificate.  Reading it raises EVAZaDFeException (no source, file
  // missing, wrong password, serial not in the store) or
  // EVAZaDFeExceptionNoPrivateKey (no key that matches the certificate).
  void CarregarCertificado();
  void DescarregarCertificado();
  bool CertificadoCarregado() const { return static_cast<bool>(cert_); }
  QDateTime CertDataVenc();  // notAfter, in local time
  // The ICP-Brasil CNPJ of the holder (otherName 2.16.76.1.3.3 of the
  // subject alternative name), else the 14 digits after the last ":" of the
  // common name; empty when there is none.
  QString CertCNPJ() override;
  QString CertNumeroSerie();  // hexadecimal, upper case
  void ValidarCNPJCertificado(const QString& CNPJDocumento);

  // Enveloped XML-DSig (C14N 1.0, RSA-SHA1, SHA-1) over the element
  // infElement, referenced by its IdAttr, placed before the last closing tag
  // of docElement; the certificate goes in X509Certificate.  An XML
  // declaration of the input stays.  Failures raise EVAZaDFeException.
  QString Assinar(const QString& ConteudoXML, const QString& docElement, const QString& infElement,
                  const QString& SignatureNode = {}, const QString& SelectionNamespaces = {},
                  const QString& IdSignature = {}, const QString& IdAttr = {});
  // The signature over infElement checked with the certificate it carries.
  bool VerificarAssinatura(const QString& ConteudoXML, QString& MsgErro, const QString& infElement,
                           const QString& SignatureNode = {}, const QString& SelectionNamespaces = {},
                           const QString& IdSignature = {}, const QString& IdAttr = {});
  // Against the XSD file (each file compiled once per process).
  bool Validar(const QString& ConteudoXML, const QString& ArqSchema, QString& MsgErro);
  // POST over HTTPS; the answer's body.  One request at a time.
  QString Enviar(QString& ConteudoXML, const QString& AURL, const QString& ASoapAction,
                 const QString& AMimeType = {});
  int HTTPResultCode() const { return httpResultCode_; }
  int InternalErrorCode() const { return internalErrorCode_; }

  // The personal store that NumeroSerie is looked up in: PKCS#12 files of
  // the user's data folder ("norvel/certificados", owner only).
  static QString PastaRepositorio();
  // The extra authorities trusted for the HTTPS peers (Nfe/cadeias.pem of the program folder).
  static QString ArquivoCadeias();

  struct Certificado;  // OpenSSL objects; defined where they are used

private:
  const Certificado& Cert();
  QByteArray LerPFX() const;
  QByteArray PFXDoRepositorio() const;

  TSSLCryptLib sslCryptLib_ = TSSLCryptLib::cryNone;
  TSSLHttpLib sslHttpLib_ = TSSLHttpLib::httpNone;
  TSSLXmlSignLib sslXmlSignLib_ = TSSLXmlSignLib::xsNone;
  QString proxyHost_, proxyPort_, proxyUser_, proxyPass_;
  int timeOut_ = 5000;
  bool timeOutPorThread_ = false;
  TSSLType sslType_ = TSSLType::LT_all;
  QString arquivoPFX_;
  QByteArray dadosPFX_;
  QString numeroSerie_;
  QByteArray senha_;
  std::unique_ptr<Certificado> cert_;
  std::mutex envio_;
  int httpResultCode_ = 0;
  int internalErrorCode_ = 0;
};
