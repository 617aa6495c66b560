#pragma once
// The user's certificate store: a folder of PKCS#12 files that stands in
// for the workstation's certificate store.  A certificate is known by its
// serial number in upper-case hexadecimal; its file opens with the
// certificate's password.
//
// The folder is the user's data location + "/certificados" (mode 0700);
// each file is "<serial>.pfx", readable only by its owner and group (0640).
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

struct CertificadoUsuario {
  QString numeroSerie;   // upper-case hexadecimal
  QString titular;       // the subject's common name
  QDate validade;        // the last day of validity (notAfter)
  QString arquivo;
  QDateTime inicio, fim; // notBefore and notAfter, as moments
  QString assunto;       // the whole subject, one line
  bool temChave = false; // the file carries the private key

};

QString PastaCertificadosUsuario();

// Reads a PKCS#12 file's certificate with the password; false when the bytes
// are no PKCS#12 or the password does not open them.
bool LerCertificadoPkcs12(const QByteArray& dados, const QString& senha, CertificadoUsuario& saida);

// The store's certificates that open with the password (or without one).
std::vector<CertificadoUsuario> ListarCertificadosUsuario(const QString& senha);

// Copies a .pfx into the store under its serial, replacing a file of the
// same serial.  Returns false with the reason in erro when the file cannot be
// read, does not open with the password, or cannot be written.
bool ImportarCertificadoUsuario(const QString& arquivoPfx, const QString& senha, CertificadoUsuario& saida,
                                QString& erro);
