// The certificate, signature and schema facade on throwaway certificates
// made by openssl: the certificate's data, signing checked in-process and
// by the xmlsec1 command (the independent oracle), the schema package
// checked by xmllint, and Validar itself.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "nfe/model/excecao_dfe.h"
#include "nfe/model/tests/documento_escritor.h"
#include "nfe/services/tests/apoio_mensagens.h"
#include "platform/dfe/dfe_ssl.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"

namespace {

const QString NamespaceNFeSsl = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

QString SchemaSsl(const char* nome) {
  return PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas/") + QString::fromLatin1(nome);
}

// The facade with the throwaway certificate (otherName 11222333000181).
void CarregarPfxSsl(TDFeSSL& ssl, const QString& arquivo, const QByteArray& senha = CertificadosDfe::Senha()) {
  ssl.SetArquivoPFX(arquivo);
  ssl.SetSenha(senha);
}

QString ErroSsl(const std::function<void()>& acao) {
  try {
    acao();
  } catch (const EVAZaDFeExceptionNoPrivateKey& e) {
    return QStringLiteral("sem chave: ") + e.Mensagem();
  } catch (const EVAZaDFeException& e) {
    return e.Mensagem();
  }
  return QStringLiteral("(nada levantado)");
}

// The one-item NF-e of the writer, unsigned.
QString NFeUmItemSsl() {
  teste_escritor_nfe::FusoDosEstados fuso;
  TNFe nfe = teste_escritor_nfe::DocumentoBase();
  teste_escritor_nfe::AdicionarItemCamiseta(nfe, QStringLiteral("CAMISETA DE ALGODAO"));
  TNFeW escritor(nfe);
  EXPECT_TRUE(escritor.GerarXml()) << escritor.Gerador.ListaDeAlertas.join(u'\n').toStdString();
  return escritor.Gerador.ArquivoFormatoXML;
}

// E5's requests without their placeholder signature.
QString SemAssinaturaSsl(const QString& xml) {
  return QString(xml).remove(QRegularExpression(QStringLiteral("<Signature .*?</Signature>")));
}

struct VeredictoSsl {
  bool aceito = false;
  QString saida;
};

VeredictoSsl ExecutarSsl(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(programa, argumentos);
  const bool terminou = p.waitForFinished(60000);
  return {terminou && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
          QString::fromUtf8(p.readAll())};
}

// xmlsec1's verdict: the signature checked against the throwaway authority,
// the Id of the element named registered as an ID.
VeredictoSsl Xmlsec1Ssl(const QString& xml, const QString& elemento) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("assinado.xml"));
  QFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly)) return {false, QStringLiteral("sem arquivo")};
  f.write(xml.toUtf8());
  f.close();
  return ExecutarSsl(QStringLiteral("xmlsec1"),
                     {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), CertificadosTesteDfe().ca,
                      QStringLiteral("--id-attr:Id"), NamespaceNFeSsl + u':' + elemento, arquivo});
}

class FachadaSSLTeste : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(CertificadosTesteDfe().valido); }
  const CertificadosDfe& cert = CertificadosTesteDfe();
  TDFeSSL ssl;
};

TEST_F(FachadaSSLTeste, CNPJDoCertificadoNasDuasFormas) {
  const struct {
    const char* nome;
    QString arquivo;
    const char* cnpj;
  } casos[] = {
      {"otherName em OCTET STRING vence o nome comum", cert.pfx, "11222333000181"},
      {"otherName em UTF8String", cert.pfxUtf8, "11222333000181"},
      {"só o nome comum, depois do último dois-pontos", cert.pfxNomeComum, "11444777000161"},
      {"cifra antiga (RC2/3DES)", cert.pfxLegado, "11222333000181"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TDFeSSL f;
    CarregarPfxSsl(f, c.arquivo);
    EXPECT_EQ(f.CertCNPJ(), QString::fromLatin1(c.cnpj));
  }
  // The same through the data instead of the file.
  TDFeSSL porDados;
  porDados.SetDadosPFX(LerArquivoDfe(cert.pfxNomeComum));
  porDados.SetSenha(CertificadosDfe::Senha());
  EXPECT_EQ(porDados.CertCNPJ(), QStringLiteral("11444777000161"));
}

TEST_F(FachadaSSLTeste, ValidadeESerieComoOOpensslLe) {
  CarregarPfxSsl(ssl, cert.pfx);
  const VeredictoSsl fim = ExecutarSsl(QStringLiteral("openssl"),
                                       {QStringLiteral("x509"), QStringLiteral("-noout"), QStringLiteral("-enddate"),
                                        QStringLiteral("-in"), cert.pasta + QStringLiteral("/cliente.pem")});
  ASSERT_TRUE(fim.aceito) << fim.saida.toStdString();
  // notAfter=Jan 13 03:04:05 2027 GMT
  QString texto = fim.saida.trimmed().mid(fim.saida.indexOf(u'=') + 1);
  texto.remove(QStringLiteral(" GMT"));
  texto.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
  QDateTime esperado = QLocale::c().toDateTime(texto, QStringLiteral("MMM d HH:mm:ss yyyy"));
  esperado.setTimeSpec(Qt::UTC);
  ASSERT_TRUE(esperado.isValid()) << texto.toStdString();
  EXPECT_EQ(ssl.CertDataVenc().toUTC(), esperado);
  EXPECT_EQ(ssl.CertNumeroSerie(), cert.serial);
}

TEST_F(FachadaSSLTeste, CertificadoQueNaoAbre) {
  const QString senhaErrada = QStringLiteral("Não foi possível abrir o certificado digital: senha incorreta ou arquivo inválido");
  const struct {
    const char* nome;
    std::function<void(TDFeSSL&)> preparar;
    QString erro;
  } casos[] = {
      {"senha errada", [&](TDFeSSL& f) { CarregarPfxSsl(f, cert.pfx, "outra"); }, senhaErrada},
      {"sem senha", [&](TDFeSSL& f) { CarregarPfxSsl(f, cert.pfx, {}); }, senhaErrada},
      {"arquivo que não é PKCS#12", [&](TDFeSSL& f) { CarregarPfxSsl(f, cert.ca); }, senhaErrada},
      {"arquivo ausente", [&](TDFeSSL& f) { CarregarPfxSsl(f, cert.pasta + QStringLiteral("/nada.pfx")); },
       QStringLiteral("Arquivo do certificado não encontrado: ") + cert.pasta + QStringLiteral("/nada.pfx")},
      {"nada informado", [](TDFeSSL&) {}, QStringLiteral("Certificado digital não informado")},
      {"sem a chave privada", [&](TDFeSSL& f) { CarregarPfxSsl(f, cert.pfxSemChave); },
       QStringLiteral("sem chave: Certificado não permite Exportar Chave Privada.")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TDFeSSL f;
    c.preparar(f);
    const QString erro = ErroSsl([&] { f.CertCNPJ(); });
    EXPECT_EQ(erro, c.erro);
    EXPECT_FALSE(erro.contains(QString::fromLatin1(CertificadosDfe::Senha())));
    EXPECT_FALSE(f.CertificadoCarregado());
  }
  // A right password after a wrong one reads the certificate.
  TDFeSSL f;
  CarregarPfxSsl(f, cert.pfx, "outra");
  EXPECT_NE(ErroSsl([&] { f.CertCNPJ(); }), QStringLiteral("(nada levantado)"));
  f.SetSenha(CertificadosDfe::Senha());
  EXPECT_EQ(f.CertCNPJ(), QStringLiteral("11222333000181"));
}

TEST_F(FachadaSSLTeste, CNPJDoDocumentoContraODoCertificado) {
  CarregarPfxSsl(ssl, cert.pfx);
  const struct {
    const char* documento;
    QString erro;
  } casos[] = {
      {"11.222.333/0001-81", {}},
      {"11222333000262", {}},  // another branch of the same company (valid digits)
      {"11444777000161", QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital")},
      {"11222333000182", QStringLiteral("Erro CNPJ Documento: ")},
      {"12345678909", {}},  // a CPF: nothing checked
      {"", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.documento);
    const QString erro = ErroSsl([&] { ssl.ValidarCNPJCertificado(QString::fromLatin1(c.documento)); });
    if (c.erro.isEmpty())
      EXPECT_EQ(erro, QStringLiteral("(nada levantado)"));
    else
      EXPECT_TRUE(erro.startsWith(c.erro)) << erro.toStdString();
  }
}

TEST_F(FachadaSSLTeste, CertificadoDoRepositorioPeloNumeroDeSerie) {
  QTemporaryDir dados;
  const QByteArray anterior = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", dados.path().toUtf8());
  const QString repositorio = TDFeSSL::PastaRepositorio();
  EXPECT_TRUE(repositorio.startsWith(dados.path()));
  ASSERT_TRUE(QDir().mkpath(repositorio));
  ASSERT_TRUE(QFile::copy(cert.pfxNomeComum, repositorio + QStringLiteral("/a.pfx")));
  ASSERT_TRUE(QFile::copy(cert.pfx, repositorio + QStringLiteral("/b.pfx")));
  TDFeSSL f;
  f.SetNumeroSerie(QStringLiteral("001A2B3C4D5E"));
  f.SetSenha(CertificadosDfe::Senha());
  EXPECT_EQ(f.CertCNPJ(), QStringLiteral("11222333000181"));
  TDFeSSL outro;
  outro.SetNumeroSerie(QStringLiteral("ABCDEF"));
  outro.SetSenha(CertificadosDfe::Senha());
  EXPECT_EQ(ErroSsl([&] { outro.CertCNPJ(); }), QStringLiteral("Certificado de número de série ABCDEF não encontrado"));
  if (anterior.isNull())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", anterior);
}

TEST_F(FachadaSSLTeste, NFeAssinadaConfereNosDoisVerificadoresENoSchema) {
  CarregarPfxSsl(ssl, cert.pfx);
  const QString nfe = NFeUmItemSsl();
  ASSERT_FALSE(nfe.contains(QStringLiteral("<Signature")));
  const QString assinada = ssl.Assinar(nfe, QStringLiteral("NFe"), QStringLiteral("infNFe"));
  // The template of the signature, before the document's last closing tag.
  EXPECT_TRUE(assinada.startsWith(nfe.left(nfe.lastIndexOf(QStringLiteral("</NFe>")))));
  EXPECT_TRUE(assinada.endsWith(QStringLiteral("</X509Certificate></X509Data></KeyInfo></Signature></NFe>")));
  EXPECT_TRUE(assinada.contains(QStringLiteral("<Reference URI=\"#NFe35190511222333000181550010000001231123456794\">")));
  EXPECT_FALSE(assinada.contains(QStringLiteral("<DigestValue></DigestValue>")));
  EXPECT_FALSE(assinada.contains(u'\n'));
  QString msg;
  EXPECT_TRUE(ssl.VerificarAssinatura(assinada, msg, QStringLiteral("infNFe"))) << msg.toStdString();
  const VeredictoSsl oraculo = Xmlsec1Ssl(assinada, QStringLiteral("infNFe"));
  EXPECT_TRUE(oraculo.aceito) << oraculo.saida.toStdString();
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(assinada, QStringLiteral("nfe_v4.00.xsd")), QString());
  // A declaration in front stays.
  const QString declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  const QString comDeclaracao = ssl.Assinar(declaracao + nfe, QStringLiteral("NFe"), QStringLiteral("infNFe"));
  EXPECT_TRUE(comDeclaracao.startsWith(declaracao + QStringLiteral("<NFe ")));
  EXPECT_TRUE(Xmlsec1Ssl(comDeclaracao, QStringLiteral("infNFe")).aceito);

  // One changed digit: refused by both.
  QString alterada = assinada;
  alterada.replace(QStringLiteral("<nNF>123</nNF>"), QStringLiteral("<nNF>124</nNF>"));
  ASSERT_NE(alterada, assinada);
  EXPECT_FALSE(ssl.VerificarAssinatura(alterada, msg, QStringLiteral("infNFe")));
  EXPECT_EQ(msg, QStringLiteral("DigestValue não confere: o conteúdo assinado foi alterado"));
  EXPECT_FALSE(Xmlsec1Ssl(alterada, QStringLiteral("infNFe")).aceito);
  // A changed signature value: the digest holds, the signature does not.
  const qsizetype sv = assinada.indexOf(QStringLiteral("<SignatureValue>")) + 16;
  QString outraAssinatura = assinada;
  outraAssinatura[sv] = outraAssinatura[sv] == u'A' ? u'B' : u'A';
  EXPECT_FALSE(ssl.VerificarAssinatura(outraAssinatura, msg, QStringLiteral("infNFe")));
  EXPECT_EQ(msg, QStringLiteral("SignatureValue não confere com o certificado da assinatura"));
  EXPECT_FALSE(Xmlsec1Ssl(outraAssinatura, QStringLiteral("infNFe")).aceito);
  // A signature over another element is not one over infNFe.
  EXPECT_FALSE(ssl.VerificarAssinatura(assinada, msg, QStringLiteral("infInut")));
  EXPECT_FALSE(ssl.VerificarAssinatura(nfe, msg, QStringLiteral("infNFe")));
  EXPECT_EQ(msg, QStringLiteral("Assinatura não encontrada"));
}

// The writer's reference documents (their placeholder signature taken
// off), signed: each one verifies in both verifiers and stays valid.
TEST_F(FachadaSSLTeste, DocumentosDeReferenciaAssinados) {
  CarregarPfxSsl(ssl, cert.pfx);
  const struct {
    const char* arquivo;
    const char* esquema;
  } casos[] = {
      {"nfe_referencia_regime_normal.xml", "nfe_v4.00.xsd"},
      {"nfe_referencia_simples_nacional.xml", "nfe_v4.00.xsd"},
      {"nfce_referencia_troco.xml", "nfe_v4.00.xsd"},
      {"nfe_referencia_importacao.xml", "nfe_v4.00.xsd"},
      {"nfe_referencia_exportacao.xml", "nfe_v4.00.xsd"},
      {"nfe_referencia_combustivel_310.xml", "nfe_v3.10.xsd"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.arquivo);
    const QString nfe = SemAssinaturaSsl(teste_escritor_nfe::LerDadoEscritor(QString::fromLatin1(c.arquivo)).trimmed());
    ASSERT_TRUE(nfe.startsWith(QStringLiteral("<NFe ")));
    ASSERT_FALSE(nfe.contains(QStringLiteral("<Signature")));
    const QString assinada = ssl.Assinar(nfe, QStringLiteral("NFe"), QStringLiteral("infNFe"));
    QString msg;
    EXPECT_TRUE(ssl.VerificarAssinatura(assinada, msg, QStringLiteral("infNFe"))) << msg.toStdString();
    const VeredictoSsl oraculo = Xmlsec1Ssl(assinada, QStringLiteral("infNFe"));
    EXPECT_TRUE(oraculo.aceito) << oraculo.saida.toStdString();
    EXPECT_EQ(apoio_mensagens::ConferirEsquema(assinada, QString::fromLatin1(c.esquema)), QString());
  }
}

TEST_F(FachadaSSLTeste, InutilizacaoEEventoAssinados) {
  CarregarPfxSsl(ssl, cert.pfx);
  const struct {
    const char* dado;
    const char* documento;
    const char* elemento;
    const char* schema;
    const char* trocar;
    const char* por;
  } casos[] = {
      {"inut_nfe.xml", "inutNFe", "infInut", "inutNFe_v4.00.xsd", "<nNFFin>12</nNFFin>", "<nNFFin>13</nNFFin>"},
      {"env_evento_cancelamento.xml", "evento", "infEvento", "envEvento_v1.00.xsd", "<nProt>135190000000001</nProt>",
       "<nProt>135190000000002</nProt>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dado);
    const QString pedido = SemAssinaturaSsl(apoio_mensagens::LerDado(QString::fromLatin1(c.dado)));
    ASSERT_FALSE(pedido.contains(QStringLiteral("Signature")));
    const QString assinado = ssl.Assinar(pedido, QString::fromLatin1(c.documento), QString::fromLatin1(c.elemento));
    QString msg;
    EXPECT_TRUE(ssl.VerificarAssinatura(assinado, msg, QString::fromLatin1(c.elemento))) << msg.toStdString();
    const VeredictoSsl oraculo = Xmlsec1Ssl(assinado, QString::fromLatin1(c.elemento));
    EXPECT_TRUE(oraculo.aceito) << oraculo.saida.toStdString();
    EXPECT_EQ(apoio_mensagens::ConferirEsquema(assinado, QString::fromLatin1(c.schema)), QString());
    QString alterado = assinado;
    alterado.replace(QString::fromLatin1(c.trocar), QString::fromLatin1(c.por));
    ASSERT_NE(alterado, assinado);
    EXPECT_FALSE(ssl.VerificarAssinatura(alterado, msg, QString::fromLatin1(c.elemento)));
    EXPECT_FALSE(Xmlsec1Ssl(alterado, QString::fromLatin1(c.elemento)).aceito);
  }
}

TEST_F(FachadaSSLTeste, AntesDeAssinarPodeSubstituirAAssinatura) {
  QStringList chamadas;
  ssl.AntesDeAssinar = [&](QString& xml, const QString& doc, const QString& inf, const QString&, const QString&,
                           const QString&) {
    chamadas << doc + u'/' + inf;
    if (xml.contains(QStringLiteral("<trocar/>"))) xml = QStringLiteral("<assinado-fora/>");
  };
  // Replaced: nothing signed, so no certificate is needed.
  EXPECT_EQ(ssl.Assinar(QStringLiteral("<a><trocar/></a>"), QStringLiteral("a"), QStringLiteral("b")),
            QStringLiteral("<assinado-fora/>"));
  // Left alone: the facade signs (and needs its certificate).
  EXPECT_EQ(ErroSsl([&] { ssl.Assinar(QStringLiteral("<a/>"), QStringLiteral("a"), QStringLiteral("b")); }),
            QStringLiteral("Certificado digital não informado"));
  EXPECT_EQ(chamadas, (QStringList{QStringLiteral("a/b"), QStringLiteral("a/b")}));
}

TEST_F(FachadaSSLTeste, AssinarSemOndeColocar) {
  CarregarPfxSsl(ssl, cert.pfx);
  EXPECT_TRUE(ErroSsl([&] { ssl.Assinar(QStringLiteral("<a Id=\"x\"/>"), QStringLiteral("NFe"), QStringLiteral("a")); })
                  .startsWith(QStringLiteral("Erro ao assinar o XML: ")));
  EXPECT_TRUE(ErroSsl([&] { ssl.Assinar(QStringLiteral("<NFe><b/></NFe>"), QStringLiteral("NFe"), QStringLiteral("b")); })
                  .startsWith(QStringLiteral("Erro ao assinar o XML: ")));
}

TEST_F(FachadaSSLTeste, ValidarContraOSchema) {
  const QString nfe = NFeUmItemSsl();
  QString msg;
  CarregarPfxSsl(ssl, cert.pfx);
  const QString assinada = ssl.Assinar(nfe, QStringLiteral("NFe"), QStringLiteral("infNFe"));
  EXPECT_TRUE(ssl.Validar(assinada, SchemaSsl("nfe_v4.00.xsd"), msg)) << msg.toStdString();
  EXPECT_TRUE(msg.isEmpty());
  // Without the signature the package's schema refuses it, with libxml2's text.
  EXPECT_FALSE(ssl.Validar(nfe, SchemaSsl("nfe_v4.00.xsd"), msg));
  EXPECT_TRUE(msg.contains(QStringLiteral("Signature"))) << msg.toStdString();
  QString errado = assinada;
  errado.replace(QStringLiteral("<cUF>35</cUF>"), QStringLiteral("<cUF>99</cUF>"));
  EXPECT_FALSE(ssl.Validar(errado, SchemaSsl("nfe_v4.00.xsd"), msg));
  EXPECT_TRUE(msg.contains(QStringLiteral("cUF"))) << msg.toStdString();
  EXPECT_FALSE(ssl.Validar(QStringLiteral("<NFe><aberto>"), SchemaSsl("nfe_v4.00.xsd"), msg));
  EXPECT_FALSE(msg.isEmpty());
  EXPECT_EQ(ErroSsl([&] { ssl.Validar(nfe, QStringLiteral("  "), msg); }), QStringLiteral("Arquivo de Schema não especificado"));
  EXPECT_EQ(ErroSsl([&] { ssl.Validar(nfe, QStringLiteral("/nada/nfe_v9.xsd"), msg); }),
            QStringLiteral("Arquivo \r\n/nada/nfe_v9.xsd\r\nNão encontrado"));
}

}  // namespace
