#pragma once
// What the facade's files share: the certificate's OpenSSL objects, the
// one-time start of the libraries, and the messages raised.
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/dfe/dfe_ssl.h"

struct LiberarEvpDfe {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct LiberarX509Dfe {
  void operator()(X509* p) const { X509_free(p); }
};
struct LiberarPilhaX509Dfe {
  void operator()(STACK_OF(X509)* p) const { sk_X509_pop_free(p, X509_free); }
};

struct TDFeSSL::Certificado {
  std::unique_ptr<EVP_PKEY, LiberarEvpDfe> chave;
  std::unique_ptr<X509, LiberarX509Dfe> x509;
  std::unique_ptr<STACK_OF(X509), LiberarPilhaX509Dfe> cadeia;  // may be null
  QString x509Base64;  // the certificate as every signature carries it
  QString cnpj;        // the holder's, as CertCNPJ answers it
};

// OpenSSL's default and legacy providers (old PKCS#12 files use RC2 and
// 3DES), libxml2 and xmlsec: started once per process.
void IniciarBibliotecasDfe();

// The certificate in DER, Base64 without line breaks.
QString CertificadoBase64Dfe(X509* x509);

// The first OpenSSL error queued (emptying the queue); empty when none.
QString ErroOpenSSLDfe();
