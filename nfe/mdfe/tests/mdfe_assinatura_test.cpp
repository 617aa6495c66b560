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
#include "testsupport/sefaz_falsa/xmlsec1_teste.h"

namespace {
using namespace teste_mdfe;

// xmlsec1's verdict on the signature, the authority trusted.
bool Xmlsec1AceitaMdfe(const QString& xml, QString& saida) {
  return Xmlsec1Verifica(xml, QStringLiteral("http://www.portalfiscal.inf.br/mdfe:infMDFe"), {}, saida);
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
