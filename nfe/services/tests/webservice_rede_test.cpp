// test-label: net
// An NF-e call through the real facade against the local tax-authority
// peer: the client certificate, the envelope and action as received, the
// answer read and saved, and an HTTP error retried through OnTransmitError.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/tests/apoio_componente.h"
#include "nfe/services/tests/apoio_rede.h"
#include "nfe/services/webservice_nfe.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"
#include "testsupport/sefaz_falsa/sefaz_falsa.h"

namespace {

const QString kPedidoRede = QStringLiteral(
    "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF>"
    "<xServ>STATUS</xServ></consStatServ>");
const QString kRespostaRede = QStringLiteral(
    "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
    "<nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4\"><retConsStatServ>"
    "<cStat>107</cStat><xMotivo>Serviço em Operação</xMotivo></retConsStatServ></nfeResultMsg></soap:Body>"
    "</soap:Envelope>");

class TStatusRedeNfe : public TNFeWebService {
public:
  explicit TStatusRedeNfe(TVAZaNFe& dono) : TNFeWebService(dono) { TStatusRedeNfe::Clear(); }
  void Clear() override {
    TNFeWebService::Clear();
    Status = TStatusVAZaNFe::stNFeStatusServico;
    Layout = TLayOut::LayNfeStatusServico;
    ArqEnv = QStringLiteral("ped-sta");
    ArqResp = QStringLiteral("sta");
  }

protected:
  void DefinirServicoEAction() override {
    DefinirServicoPadrao(QStringLiteral("NFeStatusServico4"), QStringLiteral("nfeStatusServicoNF"));
  }
  void DefinirDadosMsg() override { DadosMsg = kPedidoRede; }
  bool TratarResposta() override {
    ExtrairRetWS({QStringLiteral("nfeResultMsg")});
    return RetWSParaLeitura().contains(QStringLiteral("<cStat>107</cStat>"));
  }
};

class WebServiceRedeTeste : public ::testing::Test {
protected:
  void SetUp() override {
    apoio_rede::PrepararComponenteRede(comp_, pasta_, cert_, peer_, QStringLiteral("NFe_SP_H"),
                                       QStringLiteral("NfeStatusServico_4.00"),
                                       QStringLiteral("/ws/NFeStatusServico4.asmx"));
  }

  const CertificadosDfe& cert_ = CertificadosTesteDfe();
  PastaTeste pasta_;
  SefazFalsa peer_{cert_.servidor, cert_.chaveServidor, cert_.ca};
  TVAZaNFe comp_;
};

TEST_F(WebServiceRedeTeste, ConsultaPelaFachadaComCertificado) {
  peer_.Responder(QStringLiteral("consStatServ"), {kRespostaRede});
  TStatusRedeNfe s(comp_);
  ASSERT_TRUE(s.Executar());
  const QList<SefazFalsa::Pedido> pedidos = peer_.Pedidos();
  ASSERT_EQ(pedidos.size(), 1);
  EXPECT_EQ(pedidos[0].caminho, QStringLiteral("/ws/NFeStatusServico4.asmx"));
  EXPECT_TRUE(pedidos[0].tipo.endsWith(
      QStringLiteral("action=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF\"")));
  EXPECT_TRUE(pedidos[0].corpo.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope ")));
  EXPECT_TRUE(pedidos[0].corpo.contains(QStringLiteral("<soap12:Body><nfeDadosMsg xmlns=\"http://www.portalfiscal.inf."
                                                       "br/nfe/wsdl/NFeStatusServico4\">") +
                                        kPedidoRede));
  EXPECT_EQ(s.RetornoWS, kRespostaRede);
  // The request and the answer saved under the saving folder.
  const QStringList salvos = QDir(pasta_.Arquivo(QStringLiteral("Docs"))).entryList({QStringLiteral("*[0-9]-sta.xml")});
  ASSERT_EQ(salvos.size(), 1);
  QFile resposta(pasta_.Arquivo(QStringLiteral("Docs/") + salvos[0]));
  ASSERT_TRUE(resposta.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(resposta.readAll()).endsWith(s.RetWS));
}

TEST_F(WebServiceRedeTeste, ErroHttpRetentadoPeloEvento) {
  peer_.Responder(QStringLiteral("consStatServ"), {QStringLiteral("#status 500\n<falha/>"), kRespostaRede});
  std::vector<int> codigos;
  comp_.OnTransmitError = [&codigos](int http, int, const QString&, const QString&, const QString&, bool& retentar,
                                     bool&) {
    codigos.push_back(http);
    retentar = codigos.size() < 2;
  };
  TStatusRedeNfe s(comp_);
  EXPECT_TRUE(s.Executar());
  EXPECT_EQ(codigos, std::vector<int>{500});
  EXPECT_EQ(peer_.Pedidos().size(), 2);
}

}  // namespace
