#pragma once
// A self-signed certificate for 127.0.0.1 and localhost, made by the openssl
// command once per test program (an EC key, valid two days), for the TLS
// fakes; the transfers trust it by taking Certificado() as their authority.
#include <QString>

struct CertificadoTeste {
  QString certificado;   // PEM file
  QString chave;         // PEM file
};

// The program's certificate; empty paths (and a test failure) when openssl
// could not make it.
const CertificadoTeste& CertificadoLocal();
