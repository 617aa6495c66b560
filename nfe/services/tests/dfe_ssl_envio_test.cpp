// test-label: net
// The facade's HTTPS post against the local tax-authority peer: the client
// certificate on the connection, the SOAP 1.2 action in the content type,
// the time-out, an HTTP error with its fault, and the peers refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include "foundation/ini/ini.h"
#include "nfe/model/excecao_dfe.h"
#include "platform/dfe/dfe_ssl.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"
#include "testsupport/sefaz_falsa/sefaz_falsa.h"

namespace {

const QString EnvelopeEnv = QStringLiteral(
    "<soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body>"
    "<nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4\">"
    "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF>"
    "<xServ>STATUS</xServ></consStatServ></nfeDadosMsg></soap12:Body></soap12:Envelope>");
const QString AcaoEnv = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF");
const QString RespostaEnv = QStringLiteral(
    "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><retConsStatServ>"
    "<cStat>107</cStat><xMotivo>Serviço em Operação</xMotivo></retConsStatServ></soap:Body></soap:Envelope>");

// The peer with the server certificate of the authority the program folder
// trusts (Nfe/cadeias.pem), and the facade with the client certificate.
class EnvioHttpsTeste : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(cert.valido);
    ASSERT_TRUE(QDir().mkpath(pasta.Arquivo(QStringLiteral("Nfe"))));
    ASSERT_TRUE(QFile::copy(cert.ca, pasta.Arquivo(QStringLiteral("Nfe/cadeias.pem"))));
    ssl.SetArquivoPFX(cert.pfx);
    ssl.SetSenha(CertificadosDfe::Senha());
    ssl.UseCertificateHTTP = true;
    ssl.SetTimeOut(10000);
  }
  QString Erro(SefazFalsa& peer, const QString& url = {}) {
    QString envelope = EnvelopeEnv;
    try {
      ssl.Enviar(envelope, url.isEmpty() ? peer.Url() : url, AcaoEnv);
    } catch (const EVAZaDFeException& e) {
      return e.Mensagem();
    }
    return QStringLiteral("(nada levantado)");
  }

  const CertificadosDfe& cert = CertificadosTesteDfe();
  PastaTeste pasta;
  TDFeSSL ssl;
};

TEST_F(EnvioHttpsTeste, IdaEVoltaComCertificadoEAcao) {
  SefazFalsa peer(cert.servidor, cert.chaveServidor, cert.ca);
  ASSERT_GT(peer.Porta(), 0);
  peer.Responder(QStringLiteral("consStatServ"), {RespostaEnv, QStringLiteral("<segunda/>")});
  QString envelope = EnvelopeEnv;
  EXPECT_EQ(ssl.Enviar(envelope, peer.Url(QStringLiteral("/ws/NFeStatusServico4.asmx")), AcaoEnv), RespostaEnv);
  EXPECT_EQ(ssl.HTTPResultCode(), 200);
  EXPECT_EQ(ssl.InternalErrorCode(), 0);
  EXPECT_EQ(ssl.Enviar(envelope, peer.Url(), AcaoEnv), QStringLiteral("<segunda/>"));
  EXPECT_EQ(ssl.Enviar(envelope, peer.Url(), AcaoEnv, QStringLiteral("text/xml; charset=utf-8")),
            QStringLiteral("<segunda/>"));  // the last answer repeats
  const QList<SefazFalsa::Pedido> pedidos = peer.Pedidos();
  ASSERT_EQ(pedidos.size(), 3);
  EXPECT_EQ(pedidos[0].caminho, QStringLiteral("/ws/NFeStatusServico4.asmx"));
  EXPECT_EQ(pedidos[0].tipo, QStringLiteral("application/soap+xml; charset=utf-8; action=\"") + AcaoEnv + u'"');
  EXPECT_EQ(pedidos[0].corpo, EnvelopeEnv);
  EXPECT_EQ(pedidos[2].tipo, QStringLiteral("text/xml; charset=utf-8"));
}

TEST_F(EnvioHttpsTeste, SemCertificadoDoClienteOServidorRecusa) {
  SefazFalsa peer(cert.servidor, cert.chaveServidor, cert.ca);
  peer.Responder(QStringLiteral("consStatServ"), {RespostaEnv});
  ssl.UseCertificateHTTP = false;
  const QString erro = Erro(peer);
  EXPECT_NE(erro, QStringLiteral("(nada levantado)"));
  EXPECT_FALSE(erro.isEmpty());
  EXPECT_NE(ssl.InternalErrorCode(), 0);
  EXPECT_TRUE(peer.Pedidos().isEmpty());
}

TEST_F(EnvioHttpsTeste, RespostaAlemDoTempoLimite) {
  SefazFalsa peer(cert.servidor, cert.chaveServidor, cert.ca);
  peer.Responder(QStringLiteral("consStatServ"), {QStringLiteral("#atraso 5\n") + RespostaEnv});
  ssl.SetTimeOut(1000);
  QElapsedTimer relogio;
  relogio.start();
  EXPECT_EQ(Erro(peer), QStringLiteral("Timeout - Não foi possível obter a resposta do servidor"));
  EXPECT_LT(relogio.elapsed(), 4500);
  EXPECT_NE(ssl.InternalErrorCode(), 0);
}

TEST_F(EnvioHttpsTeste, ErroHttpComFalhaSoap) {
  SefazFalsa peer(cert.servidor, cert.chaveServidor, cert.ca);
  const QString falha = QStringLiteral(
      "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><soap:Fault>"
      "<soap:Code><soap:Value>soap:Receiver</soap:Value></soap:Code><soap:Reason><soap:Text xml:lang=\"pt\">"
      "Falha interna</soap:Text></soap:Reason></soap:Fault></soap:Body></soap:Envelope>");
  peer.Responder(QStringLiteral("consStatServ"), {QStringLiteral("#status 500\n") + falha});
  EXPECT_EQ(Erro(peer), QStringLiteral("Erro HTTP 500\r\n") + falha);
  EXPECT_EQ(ssl.HTTPResultCode(), 500);
  EXPECT_EQ(ssl.InternalErrorCode(), 0);
}

TEST_F(EnvioHttpsTeste, ServidorDeOutraAutoridadeRecusado) {
  SefazFalsa peer(cert.servidorOutra, cert.chaveServidor, cert.ca);
  peer.Responder(QStringLiteral("consStatServ"), {RespostaEnv});
  const QString erro = Erro(peer);
  EXPECT_TRUE(erro.contains(pasta.Arquivo(QStringLiteral("Nfe/cadeias.pem")))) << erro.toStdString();
  EXPECT_NE(ssl.InternalErrorCode(), 0);
  EXPECT_TRUE(peer.Pedidos().isEmpty());
  // Without the authority's file the peer is not trusted either.
  QFile::remove(pasta.Arquivo(QStringLiteral("Nfe/cadeias.pem")));
  SefazFalsa conhecido(cert.servidor, cert.chaveServidor, cert.ca);
  EXPECT_NE(Erro(conhecido), QStringLiteral("(nada levantado)"));
  // Plain HTTP is never used.
  EXPECT_NE(Erro(conhecido, QStringLiteral("http://127.0.0.1:%1/").arg(conhecido.Porta())),
            QStringLiteral("(nada levantado)"));
}

TEST_F(EnvioHttpsTeste, SomenteTLS12QuandoPedido) {
  SefazFalsa peer(cert.servidor, cert.chaveServidor, cert.ca);
  peer.Responder(QStringLiteral("consStatServ"), {RespostaEnv});
  for (TSSLType tipo : {TSSLType::LT_TLSv1_2, TSSLType::LT_all, TSSLType::LT_SSLv3}) {
    ssl.SetSSLType(tipo);
    QString envelope = EnvelopeEnv;
    EXPECT_EQ(ssl.Enviar(envelope, peer.Url(), AcaoEnv), RespostaEnv);
  }
}

// The file the installation lays holds comments only: nothing is trusted
// from it (the peer is refused as unknown, and the message says which file
// takes the authority's chain) until the chain is pasted in, after the
// comments.
TEST_F(EnvioHttpsTeste, ArquivoDeCadeiasDaInstalacaoSoComComentarios) {
  QFile instalado(PastaTeste::Fontes() + QStringLiteral("/resources/nfe/cadeias.pem"));
  ASSERT_TRUE(instalado.open(QIODevice::ReadOnly));
  const QByteArray comentarios = instalado.readAll();
  ASSERT_FALSE(comentarios.contains("BEGIN CERTIFICATE"));
  QFile autoridade(cert.ca);
  ASSERT_TRUE(autoridade.open(QIODevice::ReadOnly));
  const QByteArray cadeia = autoridade.readAll();
  const auto gravar = [this](const QByteArray& texto) {
    QFile f(pasta.Arquivo(QStringLiteral("Nfe/cadeias.pem")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto);
  };
  gravar(comentarios);
  SefazFalsa peer(cert.servidor, cert.chaveServidor, cert.ca);
  peer.Responder(QStringLiteral("consStatServ"), {RespostaEnv});
  const QString erro = Erro(peer);
  EXPECT_TRUE(erro.contains(QStringLiteral("coloque a cadeia de certificados da sua autoridade (ICP-Brasil) no "
                                           "arquivo ") +
                            pasta.Arquivo(QStringLiteral("Nfe/cadeias.pem"))))
      << erro.toStdString();
  EXPECT_EQ(ssl.InternalErrorCode(), 60);   // the peer's verification, not a bad file
  gravar(comentarios + cadeia);
  EXPECT_EQ(Erro(peer), QStringLiteral("(nada levantado)"));
}

// The folder's layout lays the commented file once and never over the one
// the installation filled.
TEST(CadeiasInstalacao, PastaDoProgramaRecebeOArquivoSemSobrescrever) {
  PastaTeste pasta;
  GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("geral"), QStringLiteral("Server"),
                 QStringLiteral("servidor-do-teste"));
  const auto dispor = [&pasta] {
    QProcess layout;
    layout.start(QStringLiteral("/bin/bash"), {PastaTeste::Fontes() + QStringLiteral("/scripts/pasta.sh"),
                                               PastaTeste::Fontes(), pasta.Caminho()});
    EXPECT_TRUE(layout.waitForFinished(60000));
    EXPECT_EQ(layout.exitCode(), 0) << layout.readAllStandardError().toStdString();
  };
  const auto ler = [](const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
  };
  dispor();
  const QString cadeias = pasta.Arquivo(QStringLiteral("Nfe/cadeias.pem"));
  EXPECT_EQ(ler(cadeias), ler(PastaTeste::Fontes() + QStringLiteral("/resources/nfe/cadeias.pem")));
  QFile editado(cadeias);
  ASSERT_TRUE(editado.open(QIODevice::Append));
  editado.write("-----BEGIN CERTIFICATE-----\n");
  editado.close();
  dispor();
  EXPECT_TRUE(ler(cadeias).endsWith("-----BEGIN CERTIFICATE-----\n"));
}

}  // namespace
