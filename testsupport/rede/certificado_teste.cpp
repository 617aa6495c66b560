#include "testsupport/rede/certificado_teste.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

const CertificadoTeste& CertificadoLocal() {
  static QTemporaryDir pasta;
  static const CertificadoTeste certificado = [] {
    CertificadoTeste c{pasta.filePath(QStringLiteral("cert.pem")), pasta.filePath(QStringLiteral("chave.pem"))};
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), c.chave, QStringLiteral("-out"), c.certificado, QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
    const bool feito = openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit &&
                       openssl.exitCode() == 0;
    EXPECT_TRUE(feito) << "openssl: " << openssl.readAllStandardError().toStdString();
    return feito ? c : CertificadoTeste{};
  }();
  return certificado;
}
