#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "nfe/model/assinatura_nfe.h"
#include "testsupport/pasta_teste.h"

namespace {

QString LerDadoAssinatura(const QString& nome) {
  QFile arquivo(PastaTeste::Fontes() + QStringLiteral("/nfe/model/tests/dados/") + nome);
  if (!arquivo.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(arquivo.readAll());
}

// xmllint's verdict on the text against the signature schema of the
// layout's package; its messages on failure.
QString ConferirEsquemaAssinatura(const QString& xml) {
  QTemporaryDir pasta;
  const QString caminho = pasta.filePath(QStringLiteral("assinatura.xml"));
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly)) return QStringLiteral("sem arquivo temporário");
  arquivo.write(xml.toUtf8());
  arquivo.close();
  QProcess xmllint;
  xmllint.start(QStringLiteral("xmllint"),
                {QStringLiteral("--noout"), QStringLiteral("--schema"),
                 PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas/xmldsig-core-schema_v1.01.xsd"),
                 caminho});
  if (!xmllint.waitForFinished(60000)) return QStringLiteral("xmllint não terminou");
  if (xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0) return {};
  return QString::fromUtf8(xmllint.readAllStandardError());
}

TSignature AssinaturaPreenchida() {
  TSignature assinatura;
  assinatura.URI = QStringLiteral("#NFe35190511222333000181550010000000011000000017");
  assinatura.DigestValue = QStringLiteral("ZGlnZXN0bw==");
  assinatura.SignatureValue = QStringLiteral("YXNzaW5hdHVyYQ==");
  assinatura.X509Certificate = QStringLiteral("Y2VydGlmaWNhZG8=");
  return assinatura;
}

TEST(AssinaturaNFe, EscreveOBlocoDoLayout) {
  TSignature assinatura = AssinaturaPreenchida();
  EXPECT_TRUE(assinatura.GerarXML()) << assinatura.Gerador.ListaDeAlertas.join(u'\n').toStdString();
  EXPECT_EQ(assinatura.Gerador.ArquivoFormatoXML, LerDadoAssinatura(QStringLiteral("assinatura_preenchida.xml")));
  EXPECT_EQ(ConferirEsquemaAssinatura(assinatura.Gerador.ArquivoFormatoXML), QString());

  // A second run starts from an empty text.
  EXPECT_TRUE(assinatura.GerarXML());
  EXPECT_EQ(assinatura.Gerador.ArquivoFormatoXML, LerDadoAssinatura(QStringLiteral("assinatura_preenchida.xml")));
}

TEST(AssinaturaNFe, CertificadoVazioEscrevePar) {
  TSignature assinatura = AssinaturaPreenchida();
  assinatura.X509Certificate.clear();
  EXPECT_TRUE(assinatura.GerarXML());
  EXPECT_TRUE(assinatura.Gerador.ArquivoFormatoXML.contains(u"<X509Data><X509Certificate></X509Certificate></X509Data>"));
  EXPECT_EQ(ConferirEsquemaAssinatura(assinatura.Gerador.ArquivoFormatoXML), QString());
}

TEST(AssinaturaNFe, CertificadoLongoEscritoInteiroComAlerta) {
  TSignature assinatura = AssinaturaPreenchida();
  assinatura.X509Certificate = QString(1500, u'A');
  EXPECT_FALSE(assinatura.GerarXML());
  ASSERT_EQ(assinatura.Gerador.ListaDeAlertas.size(), 1);
  EXPECT_TRUE(assinatura.Gerador.ListaDeAlertas.first().contains(u"X509 Certificate"));
  EXPECT_TRUE(assinatura.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<X509Certificate>") + QString(1500, u'A')
                                                            + QStringLiteral("</X509Certificate>")));
  EXPECT_EQ(ConferirEsquemaAssinatura(assinatura.Gerador.ArquivoFormatoXML), QString());

  // The alert of that run does not condemn the next block.
  assinatura.X509Certificate = QStringLiteral("Y2VydGlmaWNhZG8=");
  EXPECT_TRUE(assinatura.GerarXML());
  EXPECT_TRUE(assinatura.Gerador.ListaDeAlertas.isEmpty());
}

TEST(AssinaturaNFe, ClearEAssignTratamOsQuatroValores) {
  TSignature origem = AssinaturaPreenchida();
  origem.GerarXML();
  TSignature copia;
  copia.Assign(origem);
  EXPECT_EQ(copia.URI, origem.URI);
  EXPECT_EQ(copia.DigestValue, origem.DigestValue);
  EXPECT_EQ(copia.SignatureValue, origem.SignatureValue);
  EXPECT_EQ(copia.X509Certificate, origem.X509Certificate);
  EXPECT_TRUE(copia.Gerador.ArquivoFormatoXML.isEmpty());
  copia.Clear();
  EXPECT_TRUE(copia.URI.isEmpty() && copia.DigestValue.isEmpty() && copia.SignatureValue.isEmpty()
              && copia.X509Certificate.isEmpty());
  EXPECT_FALSE(origem.X509Certificate.isEmpty());
}

}  // namespace
