#include <gtest/gtest.h>

#include "nfe/services/cons_sit_nfe.h"
#include "nfe/services/tests/apoio_mensagens.h"

namespace {
using namespace apoio_mensagens;

TEST(ConsSitNFe, PedidoDeConsultaDoProtocolo) {
  TConsSitNFe pedido;
  pedido.tpAmb = TnfTipoAmbiente::taHomologacao;
  pedido.chNFe = ChaveModelo55();
  pedido.Versao = QStringLiteral("4.00");
  EXPECT_TRUE(pedido.GerarXML()) << pedido.Gerador.ListaDeAlertas.join(u'\n').toStdString();
  EXPECT_EQ(pedido.Gerador.ArquivoFormatoXML, LerDado(QStringLiteral("cons_sit_nfe.xml")));
  EXPECT_EQ(ConferirEsquema(pedido.Gerador.ArquivoFormatoXML, QStringLiteral("consSitNFe_v4.00.xsd")), QString());
  EXPECT_EQ(pedido.ObterNomeArquivo(), ChaveModelo55() + QStringLiteral("-ped-sit.xml"));

  pedido.chNFe = QStringLiteral("3519 0511 2223 3300 0181 5500 1000 0000 0110 0000 0013");
  EXPECT_FALSE(pedido.GerarXML());
  EXPECT_EQ(pedido.ObterNomeArquivo(), ChaveModelo55() + QStringLiteral("-ped-sit.xml"));
}

TEST(ConsSitNFe, Autorizada) {
  TRetConsSitNFe ret;
  ret.Leitor.Arquivo = LerDado(QStringLiteral("ret_cons_sit_100.xml"));
  ASSERT_TRUE(ret.LerXml());
  EXPECT_EQ(ret.versao, QStringLiteral("4.00"));
  EXPECT_EQ(ret.tpAmb, TnfTipoAmbiente::taHomologacao);
  EXPECT_EQ(ret.cStat, 100);
  EXPECT_EQ(ret.cUF, 35);
  EXPECT_EQ(ret.dhRecbto, QDateTime(QDate(2019, 6, 1), QTime(8, 0, 0)));
  EXPECT_EQ(ret.chNfe, ChaveModelo55());
  EXPECT_EQ(ret.nRec, QString());
  EXPECT_EQ(ret.protNFe.chNFe, ChaveModelo55());
  EXPECT_EQ(ret.protNFe.nProt, QStringLiteral("135190000000001"));
  EXPECT_EQ(ret.protNFe.digVal, QStringLiteral("ZGlnZXN0bzFkaWdlc3RvMWRpZ2U="));
  EXPECT_EQ(ret.protNFe.dhRecbto, QDateTime(QDate(2019, 5, 10), QTime(10, 20, 31)));
  EXPECT_EQ(ret.protNFe.cStat, 100);
  EXPECT_EQ(ret.protNFe.verAplic, QStringLiteral("SP_NFE_PL009_V4"));
  EXPECT_TRUE(ret.XMLprotNFe.startsWith(u"<protNFe versao=\"4.00\"><infProt Id=\"ID135190000000001\">"));
  EXPECT_TRUE(ret.XMLprotNFe.endsWith(u"</protNFe>"));
  EXPECT_EQ(ret.retCancNFe.cStat, 0);
  EXPECT_EQ(ret.procEventoNFe.Count(), 0);
}

TEST(ConsSitNFe, CanceladaPorEventoTrazOsEventosNaOrdem) {
  TRetConsSitNFe ret;
  ret.retCancNFe.cStat = 999;
  ret.Leitor.Arquivo = LerDado(QStringLiteral("ret_cons_sit_101.xml"));
  ASSERT_TRUE(ret.LerXml());
  EXPECT_EQ(ret.cStat, 101);
  EXPECT_EQ(ret.protNFe.nProt, QStringLiteral("135190000000001"));
  EXPECT_EQ(ret.retCancNFe.cStat, 0);  // no infCanc: the cancellation is an event
  ASSERT_EQ(ret.procEventoNFe.Count(), 2);
  const TRetEventoNFe& cce = ret.procEventoNFe.Items(0).RetEventoNFe;
  EXPECT_EQ(cce.InfEvento.tpEvento, TnfTpEvento::teCCe);
  EXPECT_TRUE(cce.XML.startsWith(u"<procEventoNFe versao=\"1.00\"><evento"));
  EXPECT_FALSE(cce.XML.contains(u"<tpEvento>110111</tpEvento>"));
  const TRetEventoNFe& canc = ret.procEventoNFe.Items(1).RetEventoNFe;
  EXPECT_EQ(canc.InfEvento.tpEvento, TnfTpEvento::teCancelamento);
  EXPECT_EQ(canc.InfEvento.detEvento.xJust, QStringLiteral("Pedido cancelado pelo cliente"));
  ASSERT_EQ(canc.retEvento.Count(), 1);
  EXPECT_EQ(canc.retEvento.Items(0).RetInfEvento.cStat, 135);
  EXPECT_EQ(canc.retEvento.Items(0).RetInfEvento.nProt, QStringLiteral("135190000000006"));
  EXPECT_EQ(canc.retEvento.Items(0).RetInfEvento.xEvento, QStringLiteral("Cancelamento registrado"));
}

TEST(ConsSitNFe, CanceladaComGrupoDeCancelamento) {
  TRetConsSitNFe ret;
  ret.Leitor.Arquivo = LerDado(QStringLiteral("ret_cons_sit_151.xml"));
  ASSERT_TRUE(ret.LerXml());
  EXPECT_EQ(ret.retCancNFe.cStat, 151);
  EXPECT_EQ(ret.retCancNFe.verAplic, QStringLiteral("SP_NFE_PL_008"));
  EXPECT_EQ(ret.retCancNFe.xMotivo, QStringLiteral("Cancelamento homologado fora de prazo"));
  EXPECT_EQ(ret.retCancNFe.cUF, 35);
  EXPECT_EQ(ret.retCancNFe.chNFE, ChaveModelo55());
  EXPECT_EQ(ret.retCancNFe.dhRecbto, QDateTime(QDate(2019, 5, 20), QTime(11, 0, 0)));
  EXPECT_EQ(ret.retCancNFe.nProt, QStringLiteral("135190000000007"));
  EXPECT_EQ(ret.protNFe.nProt, QStringLiteral("135190000000001"));
}

// Not found: the header only; the protocol of an earlier reading stays,
// the event list is rebuilt empty.
TEST(ConsSitNFe, NaoEncontradaLeSoOCabecalho) {
  TRetConsSitNFe ret;
  ret.Leitor.Arquivo = LerDado(QStringLiteral("ret_cons_sit_101.xml"));
  ASSERT_TRUE(ret.LerXml());
  ret.Leitor.Arquivo = LerDado(QStringLiteral("ret_cons_sit_217.xml"));
  ASSERT_TRUE(ret.LerXml());
  EXPECT_EQ(ret.cStat, 217);
  EXPECT_EQ(ret.xMotivo, QStringLiteral("Rejeição: NF-e não consta na base de dados da SEFAZ"));
  EXPECT_EQ(ret.chNfe, QStringLiteral("35190511222333000181550010000000021000000027"));
  EXPECT_EQ(ret.protNFe.nProt, QStringLiteral("135190000000001"));
  EXPECT_EQ(ret.procEventoNFe.Count(), 0);
}

TEST(ConsSitNFe, RespostaSincronaComRaizTrocada) {
  TRetConsSitNFe ret;
  QString texto = LerDado(QStringLiteral("ret_envi_nfe_sincrono.xml"));
  texto.replace(QStringLiteral("retEnviNFe"), QStringLiteral("retConsSitNFe"));
  ret.Leitor.Arquivo = texto;
  ASSERT_TRUE(ret.LerXml());
  EXPECT_EQ(ret.cStat, 104);
  EXPECT_EQ(ret.nRec, QStringLiteral("351000123456789"));
  EXPECT_EQ(ret.chNfe, ChaveModelo55());
  EXPECT_EQ(ret.protNFe.chNFe, ChaveModelo55());
  EXPECT_EQ(ret.protNFe.cStat, 100);
  EXPECT_FALSE(ret.XMLprotNFe.isEmpty());
}

TEST(ConsSitNFe, FalhaSoap) {
  TRetConsSitNFe ret;
  ret.Leitor.Arquivo = LerDado(QStringLiteral("falha_soap.xml"));
  EXPECT_FALSE(ret.LerXml());
  EXPECT_EQ(ret.cStat, 0);
}

}  // namespace
