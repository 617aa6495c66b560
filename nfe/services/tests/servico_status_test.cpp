// The service status query through the component, the authority scripted
// in-process: the request against the schema package, the result and
// message, the wait before receipt queries taken from the average time,
// the clock correction of the shared authority of Rio Grande do Sul, and
// the names of the older layouts.
#include <gtest/gtest.h>

#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/tests/apoio_componente.h"
#include "nfe/services/tests/apoio_mensagens.h"
#include "nfe/services/tests/apoio_servicos.h"
#include "nfe/services/webservices_nfe.h"
#include "testsupport/pasta_teste.h"

namespace {

using apoio_servicos::EnvelopeResposta;

const char* const kTabelaStatusServ =
    "[NFe_SP_H]\r\n"
    "NfeStatusServico_4.00=https://sp.teste/ws/status4\r\n"
    "NfeStatusServico_3.10=https://sp.teste/ws/status310\r\n"
    "[NFe_BA_H]\r\n"
    "NfeStatusServico_3.10=https://ba.teste/ws/status310\r\n"
    "[NFe_AC_H]\r\n"
    "Usar=NFe_SVRS_H\r\n"
    "[NFe_SVRS_H]\r\n"
    "NfeStatusServico_4.00=https://nfe-homologacao.svrs.teste/ws/NfeStatusServico4.asmx\r\n";

QString RetornoStatusServ(int cStat, const QString& xMotivo, const QString& dhRecbto, int tMed, const QString& xObs) {
  QString texto = QStringLiteral("<retConsStatServ versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
                                 "<tpAmb>2</tpAmb><verAplic>SVRS201905</verAplic><cStat>%1</cStat>"
                                 "<xMotivo>%2</xMotivo><cUF>35</cUF><dhRecbto>%3</dhRecbto><tMed>%4</tMed>")
                      .arg(QString::number(cStat), xMotivo, dhRecbto, QString::number(tMed));
  if (!xObs.isEmpty()) texto += QStringLiteral("<xObs>") + xObs + QStringLiteral("</xObs>");
  return EnvelopeResposta(QStringLiteral("nfeResultMsg"), texto + QStringLiteral("</retConsStatServ>"));
}

class ServicoStatusTeste : public ::testing::Test {
protected:
  void SetUp() override {
    Relogio::DefinirAgora([] { return QDateTime(QDate(2019, 5, 10), QTime(10, 0)); });
    TConfiguracoesNFe& c = comp_.Configuracoes();
    c.Arquivos().SetIniServicos(apoio_componente::GravarTabela(pasta_, kTabelaStatusServ));
    c.Arquivos().SetPathSchemas(PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas"));
    c.Arquivos().SetPathSalvar(pasta_.Arquivo(QStringLiteral("Docs")));
    c.WebServices().Ambiente = TnfTipoAmbiente::taHomologacao;
    c.WebServices().SetUF(QStringLiteral("SP"));
  }
  void TearDown() override { Relogio::DefinirAgora({}); }
  TNFeStatusServico& Status() { return comp_.WebServices().StatusServico(); }

  PastaTeste pasta_;
  TVAZaNFe comp_;
  apoio_servicos::AutoridadeRoteirizada sefaz_{comp_};
};

TEST_F(ServicoStatusTeste, EmOperacaoAjustaAEsperaDoRecibo) {
  comp_.Configuracoes().WebServices().AjustaAguardaConsultaRet = true;
  sefaz_.respostas = {RetornoStatusServ(107, QStringLiteral("Serviço em Operação"),
                                        QStringLiteral("2019-05-10T10:00:05-03:00"), 3, QStringLiteral("Tudo certo"))};
  ASSERT_TRUE(Status().Executar());
  EXPECT_EQ(Status().cStat, 107);
  EXPECT_EQ(Status().xMotivo, QStringLiteral("Serviço em Operação"));
  EXPECT_EQ(Status().Msg, QStringLiteral("Serviço em Operação\r\nTudo certo"));
  EXPECT_EQ(Status().TMed, 3);
  EXPECT_EQ(Status().dhRecbto, QDateTime(QDate(2019, 5, 10), QTime(10, 0, 5)));
  EXPECT_EQ(comp_.Configuracoes().WebServices().AguardarConsultaRet, 3000u);
  ASSERT_EQ(sefaz_.postagens.size(), 1u);
  EXPECT_EQ(sefaz_.postagens[0].url, QStringLiteral("https://sp.teste/ws/status4"));
  EXPECT_EQ(sefaz_.postagens[0].acao,
            QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF"));
  const QString pedido = apoio_servicos::MensagemDoEnvelope(sefaz_.postagens[0].envelope);
  EXPECT_TRUE(pedido.contains(QStringLiteral("<cUF>35</cUF>"))) << pedido.toStdString();
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(pedido, QStringLiteral("consStatServ_v4.00.xsd")), QString());
}

TEST_F(ServicoStatusTeste, ForaDeOperacaoFalsoSemLevantar) {
  comp_.Configuracoes().WebServices().AguardarConsultaRet = 777;
  sefaz_.respostas = {RetornoStatusServ(108, QStringLiteral("Serviço Paralisado Momentaneamente (curto prazo)"),
                                        QStringLiteral("2019-05-10T10:00:05-03:00"), 9, QString())};
  EXPECT_FALSE(Status().Executar());
  EXPECT_EQ(Status().cStat, 108);
  EXPECT_EQ(Status().Msg, QStringLiteral("Serviço Paralisado Momentaneamente (curto prazo)\r\n"));
  EXPECT_EQ(comp_.Configuracoes().WebServices().AguardarConsultaRet, 777u);  // adjusting is off
}

TEST_F(ServicoStatusTeste, RelogioAdiantadoDaSVRS) {
  const struct {
    const char* uf;
    const char* recebido;
    QTime guardado;
  } casos[] = {
      {"AC", "2019-05-10T10:55:00-03:00", QTime(9, 55)},   // the shared authority, 55 minutes ahead
      {"AC", "2019-05-10T10:40:00-03:00", QTime(10, 40)},  // within 50 minutes
      {"AC", "2019-05-10T09:05:00-03:00", QTime(8, 5)},    // 55 minutes behind counts too
      {"SP", "2019-05-10T10:55:00-03:00", QTime(10, 55)},  // another authority
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.uf) + " " + c.recebido);
    comp_.Configuracoes().WebServices().SetUF(QString::fromLatin1(c.uf));
    sefaz_.respostas = {RetornoStatusServ(107, QStringLiteral("Serviço em Operação"), QString::fromLatin1(c.recebido),
                                          1, QString())};
    sefaz_.postagens.clear();
    EXPECT_TRUE(Status().Executar());
    EXPECT_EQ(Status().dhRecbto, QDateTime(QDate(2019, 5, 10), c.guardado));
  }
}

TEST_F(ServicoStatusTeste, NomesDoServicoNasVersoesAntigas) {
  const QString wsdl = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/");
  const struct {
    const char* uf;
    TnfTipoEmissao forma;
    const char* url;
    const char* acao;
  } casos[] = {
      {"BA", TnfTipoEmissao::teNormal, "https://ba.teste/ws/status310", "NfeStatusServico/NfeStatusServicoNF"},
      {"SP", TnfTipoEmissao::teNormal, "https://sp.teste/ws/status310", "NfeStatusServico2"},
  };
  comp_.Configuracoes().Geral().VersaoDF = TnfVersaoDF::ve310;
  sefaz_.respostas = {RetornoStatusServ(107, QStringLiteral("Serviço em Operação"),
                                        QStringLiteral("2019-05-10T10:00:05-03:00"), 1, QString())};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.uf);
    comp_.Configuracoes().WebServices().SetUF(QString::fromLatin1(c.uf));
    comp_.Configuracoes().Geral().FormaEmissao = c.forma;
    sefaz_.postagens.clear();
    EXPECT_TRUE(Status().Executar());
    ASSERT_EQ(sefaz_.postagens.size(), 1u);
    EXPECT_EQ(sefaz_.postagens[0].url, QString::fromLatin1(c.url));
    EXPECT_EQ(sefaz_.postagens[0].acao, wsdl + QString::fromLatin1(c.acao));
    EXPECT_TRUE(sefaz_.postagens[0].envelope.contains(QStringLiteral("<versaoDados>3.10</versaoDados>")));
  }
}

TEST_F(ServicoStatusTeste, FalhaDeTransporteComOTextoDoServico) {
  sefaz_.respostas = {QStringLiteral("<soap:Envelope><soap:Body><outra/></soap:Body></soap:Envelope>")};
  const QString erro = apoio_componente::Erro([&] { Status().Executar(); });
  EXPECT_TRUE(erro.startsWith(QStringLiteral(
      "WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente.\r\nErro ao obter resposta")))
      << erro.toStdString();
}

}  // namespace
