// test-label: net
// The NF-e status query of the access-key procedures answered by the
// fiscal-document component that start-up installs: the certificate taken
// by its serial from the user's store, the program folder's endpoint
// table and schema folder, and the local tax-authority peer over TLS.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "business/chave_acesso.h"
#include "shell/status_servico_nfe.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"
#include "testsupport/sefaz_falsa/sefaz_falsa.h"

namespace {

QString RespostaStatusSeam(int cStat, const QString& xMotivo) {
  return QStringLiteral("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                        "<nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4\">"
                        "<retConsStatServ versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><tpAmb>2</tpAmb>"
                        "<verAplic>SP_NFE_PL009_V4</verAplic><cStat>%1</cStat><xMotivo>%2</xMotivo><cUF>35</cUF>"
                        "<dhRecbto>2019-05-10T10:20:30-03:00</dhRecbto><tMed>1</tMed></retConsStatServ>"
                        "</nfeResultMsg></soap:Body></soap:Envelope>")
      .arg(QString::number(cStat), xMotivo);
}

bool GravarSeam(const QString& caminho, const QByteArray& dados) {
  QFile f(caminho);
  return f.open(QIODevice::WriteOnly) && f.write(dados) == dados.size();
}

class StatusServicoNFeSeam : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(cert_.valido);
    dadosAnterior_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dados_.path().toUtf8());
    // The user's store holds the certificate under its serial, opening
    // without a password as a store certificate does.
    const QString loja = dados_.path() + QStringLiteral("/norvel/certificados");
    ASSERT_TRUE(QDir().mkpath(loja));
    const QString pem = dados_.filePath(QStringLiteral("cert.pem"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("openssl"),
                                {QStringLiteral("pkcs12"), QStringLiteral("-in"), cert_.pfx, QStringLiteral("-passin"),
                                 QStringLiteral("pass:") + QString::fromLatin1(CertificadosDfe::Senha()),
                                 QStringLiteral("-nodes"), QStringLiteral("-out"), pem}),
              0);
    ASSERT_EQ(QProcess::execute(QStringLiteral("openssl"),
                                {QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-in"), pem,
                                 QStringLiteral("-passout"), QStringLiteral("pass:"), QStringLiteral("-out"),
                                 loja + u'/' + cert_.serial + QStringLiteral(".pfx")}),
              0);
    // The program folder's schema package, as installed.
    ASSERT_TRUE(QDir().mkpath(pasta_.Arquivo(QStringLiteral("Nfe/Schemas"))));
    const QDir esquemas(PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas"));
    for (const QString& nome : esquemas.entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(esquemas.filePath(nome), pasta_.Arquivo(QStringLiteral("Nfe/Schemas/") + nome)));
    ASSERT_TRUE(QFile::copy(cert_.ca, pasta_.Arquivo(QStringLiteral("Nfe/cadeias.pem"))));
    ASSERT_GT(peer_.Porta(), 0);
    ASSERT_TRUE(GravarSeam(pasta_.Arquivo(QStringLiteral("VAZaNFeServicos.ini")),
                           (QStringLiteral("[NFe_SP_H]\r\nNfeStatusServico_4.00=") +
                            peer_.Url(QStringLiteral("/ws/NFeStatusServico4.asmx")) + QStringLiteral("\r\n"))
                               .toUtf8()));
    anterior_ = InstalarServicoStatusNFe(nullptr);
    InstalarStatusServicoNFe();  // the start-up step
  }
  void TearDown() override {
    InstalarServicoStatusNFe(anterior_);
    qputenv("XDG_DATA_HOME", dadosAnterior_);
  }

  const CertificadosDfe& cert_ = CertificadosTesteDfe();
  QTemporaryDir dados_;
  QByteArray dadosAnterior_;
  PastaTeste pasta_;
  SefazFalsa peer_{cert_.servidor, cert_.chaveServidor, cert_.ca};
  ServicoStatusNFe* anterior_ = nullptr;
};

TEST_F(StatusServicoNFeSeam, EmOperacaoPelaAutoridade) {
  ASSERT_TRUE(ServicoStatusNFeInstalado());
  peer_.Responder(QStringLiteral("consStatServ"), {RespostaStatusSeam(107, QStringLiteral("Serviço em Operação"))});
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem(QStringLiteral("Sistema on-line"), 1);
  ConsultarStatusServicoNFe(cert_.serial, QStringLiteral("1"), QStringLiteral("SP"), QStringLiteral("2"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  const QList<SefazFalsa::Pedido> pedidos = peer_.Pedidos();
  ASSERT_EQ(pedidos.size(), 1);
  EXPECT_TRUE(pedidos[0].corpo.contains(QStringLiteral("<tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ>")))
      << pedidos[0].corpo.toStdString();
}

TEST_F(StatusServicoNFeSeam, ForaDeOperacaoComOMotivo) {
  peer_.Responder(QStringLiteral("consStatServ"),
                  {RespostaStatusSeam(108, QStringLiteral("Serviço Paralisado Momentaneamente (curto prazo)"))});
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem(QStringLiteral("Sistema off-line|Motivo: Serviço Paralisado Momentaneamente (curto prazo)"),
                           1);
  ConsultarStatusServicoNFe(cert_.serial, QStringLiteral("1"), QStringLiteral("SP"), QStringLiteral("2"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
