// The manifest signed over infMDFe with a throwaway certificate: accepted by
// the facade and by the xmlsec1 command; a changed field breaks both.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "nfe/mdfe/mdfe_assinatura.h"
#include "nfe/mdfe/tests/manifestos_exemplo.h"
#include "platform/dfe/dfe_ssl.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"

namespace {
using namespace teste_mdfe;

// xmlsec1's verdict on the signature, the authority trusted.
bool Xmlsec1AceitaMdfe(const QString& xml, QString& saida) {
  QTemporaryDir pasta;
  QFile f(pasta.filePath(QStringLiteral("mdfe.xml")));
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(xml.toUtf8());
  f.close();
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral("xmlsec1"),
          {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), CertificadosTesteDfe().ca,
           QStringLiteral("--id-attr:Id"), QStringLiteral("http://www.portalfiscal.inf.br/mdfe:infMDFe"), f.fileName()});
  const bool terminou = p.waitForFinished(60000);
  saida = QString::fromUtf8(p.readAll());
  return terminou && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class AssinaturaMdfe : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(CertificadosTesteDfe().valido);
    ssl_.SetArquivoPFX(CertificadosTesteDfe().pfx);
    ssl_.SetSenha(CertificadosDfe::Senha());
  }
  FusoDoEstadoMdfe fuso_;
  TDFeSSL ssl_;
};

TEST_F(AssinaturaMdfe, AssinadoConfereEAlteradoNao) {
  const TMDFe m = ManifestoCompleto();
  const QString assinado = GerarXmlAssinadoMdfe(m, ssl_);
  EXPECT_TRUE(assinado.contains(QStringLiteral("<Reference URI=\"#%1\">").arg(m.Id)));
  EXPECT_TRUE(assinado.endsWith(QStringLiteral("</Signature></MDFe>")));
  QString msg;
  EXPECT_TRUE(ssl_.VerificarAssinatura(assinado, msg, QStringLiteral("infMDFe"))) << msg.toStdString();
  EXPECT_TRUE(Xmlsec1AceitaMdfe(assinado, msg)) << msg.toStdString();

  const QString alterado = QString(assinado).replace(QStringLiteral("ABC1234</placa>"), QStringLiteral("XYZ9876</placa>"));
  ASSERT_NE(alterado, assinado);
  EXPECT_FALSE(ssl_.VerificarAssinatura(alterado, msg, QStringLiteral("infMDFe")));
  EXPECT_FALSE(Xmlsec1AceitaMdfe(alterado, msg));
}

}  // namespace
