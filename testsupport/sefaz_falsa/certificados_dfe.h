#pragma once
// Throwaway certificates for the fiscal-document tests, made by the openssl
// command once per test program in a temporary folder, or once per test run
// in the folder NORVEL_TESTE_COMUM names (nothing private is checked in): an
// authority; client certificates of one key, each carrying
// the holder's CNPJ in another place; PKCS#12 exports of them; a server
// certificate for localhost and 127.0.0.1; and a second authority with a
// server certificate of its own.
#include <QByteArray>
#include <QString>

struct CertificadosDfe {
  QString pasta;
  QString ca;              // PEM of the authority
  QString pfx;             // CN "EMPRESA TESTE LTDA:11444777000161", otherName (OCTET STRING) 11222333000181
  QString pfxLegado;       // the same, with the old RC2/3DES encryption
  QString pfxNomeComum;    // CN "OUTRA EMPRESA:11444777000161", no alternative name
  QString pfxUtf8;         // CN "SEM CNPJ", otherName (UTF8String) 11222333000181
  QString pfxSemChave;     // the first certificate without its key
  QString servidor, chaveServidor;            // localhost, by the authority
  QString caOutra, servidorOutra;             // another authority and its server certificate (same key)
  QString serial;          // of pfx, hexadecimal
  static QByteArray Senha() { return QByteArrayLiteral("senha-teste"); }
  bool valido = false;
};

// Made on first use; valido false (and a test failure) when openssl failed.
const CertificadosDfe& CertificadosTesteDfe();
QByteArray LerArquivoDfe(const QString& caminho);
