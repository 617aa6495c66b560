#include <gtest/gtest.h>

#include "nfe/services/mensagem_nfe.h"
#include "nfe/services/recibo_nfe.h"
#include "nfe/services/tests/apoio_mensagens.h"

namespace {
using namespace apoio_mensagens;

TConsReciDFe PedidoReciboTeste(const QString& recibo) {
  TConsReciDFe pedido(QStringLiteral("4.00"), NameSpaceNFe(), QStringLiteral("NFe"));
  pedido.tpAmb = TnfTipoAmbiente::taHomologacao;
  pedido.nRec = recibo;
  return pedido;
}

TEST(ReciboNFe, PedidoDeConsultaDoRecibo) {
  TConsReciDFe pedido = PedidoReciboTeste(QStringLiteral("351000123456789"));
  EXPECT_TRUE(pedido.GerarXML()) << pedido.Gerador.ListaDeAlertas.join(u'\n').toStdString();
  EXPECT_EQ(pedido.Gerador.ArquivoFormatoXML, LerDado(QStringLiteral("cons_reci_nfe.xml")));
  EXPECT_EQ(ConferirEsquema(pedido.Gerador.ArquivoFormatoXML, QStringLiteral("consReciNFe_v4.00.xsd")), QString());
  // A second run starts over: same text, no alerts left from before.
  EXPECT_TRUE(pedido.GerarXML());
  EXPECT_EQ(pedido.Gerador.ArquivoFormatoXML, LerDado(QStringLiteral("cons_reci_nfe.xml")));
  EXPECT_EQ(pedido.ObterNomeArquivo(), QStringLiteral("351000123456789-ped-rec.xml"));
}

TEST(ReciboNFe, ReciboForaDoTamanhoAlertaEEscreve) {
  TConsReciDFe pedido = PedidoReciboTeste(QStringLiteral("35 1000-123"));
  EXPECT_FALSE(pedido.GerarXML());
  EXPECT_TRUE(pedido.Gerador.ArquivoFormatoXML.contains(u"<nRec>35 1000-123</nRec>"));
  EXPECT_EQ(pedido.ObterNomeArquivo(), QStringLiteral("351000123-ped-rec.xml"));
  // The alerts of a bad run do not condemn the next one.
  pedido.nRec = QStringLiteral("351000123456789");
  EXPECT_TRUE(pedido.GerarXML());
}

TEST(ReciboNFe, RespostaDoEnvioDoLote) {
  TretEnvNFe ret;
  ret.Leitor.Arquivo = LerDado(QStringLiteral("ret_envi_nfe.xml"));
  ASSERT_TRUE(ret.LerXml());
  EXPECT_EQ(ret.versao, QStringLiteral("4.00"));
  EXPECT_EQ(ret.tpAmb, TnfTipoAmbiente::taHomologacao);
  EXPECT_EQ(ret.verAplic, QStringLiteral("SP_NFE_PL009_V4"));
  EXPECT_EQ(ret.cStat, 103);
  EXPECT_EQ(ret.xMotivo, QStringLiteral("Lote recebido com sucesso"));
  EXPECT_EQ(ret.cUF, 35);
  EXPECT_EQ(ret.infRec.nRec, QStringLiteral("351000123456789"));
  // The offset is dropped, not applied.
  EXPECT_EQ(ret.infRec.dhRecbto, QDateTime(QDate(2019, 5, 10), QTime(10, 20, 30)));
  EXPECT_EQ(ret.infRec.tMed, 3);
}

TEST(ReciboNFe, RespostaSemTMedNemAmbiente) {
  TretEnvNFe ret;
  ret.Leitor.Arquivo = QStringLiteral("<retEnviNFe versao=\"4.00\"><cStat>103</cStat><nRec>1</nRec></retEnviNFe>");
  ASSERT_TRUE(ret.LerXml());
  EXPECT_EQ(ret.infRec.tMed, 0);
  EXPECT_EQ(ret.tpAmb, TnfTipoAmbiente::taProducao);
  EXPECT_TRUE(ret.infRec.dhRecbto.isNull());
}

TEST(ReciboNFe, LoteProcessadoTrazUmProtocoloPorDocumento) {
  TRetConsReciDFe ret(QStringLiteral("NFe"));
  ret.Leitor.Arquivo = LerDado(QStringLiteral("ret_cons_reci_104.xml"));
  ASSERT_TRUE(ret.LerXML());
  EXPECT_EQ(ret.cStat, 104);
  EXPECT_EQ(ret.nRec, QStringLiteral("351000123456789"));
  ASSERT_EQ(ret.ProtDFe.Count(), 3);
  const TProtDFeCollectionItem& p1 = ret.ProtDFe.Items(0);
  EXPECT_EQ(p1.Id, QStringLiteral("ID135190000000001"));
  EXPECT_EQ(p1.chDFe, ChaveModelo55());
  EXPECT_EQ(p1.nProt, QStringLiteral("135190000000001"));
  EXPECT_EQ(p1.digVal, QStringLiteral("ZGlnZXN0bzFkaWdlc3RvMWRpZ2U="));
  EXPECT_EQ(p1.dhRecbto, QDateTime(QDate(2019, 5, 10), QTime(10, 20, 31)));
  EXPECT_EQ(p1.cStat, 100);
  EXPECT_TRUE(p1.XMLprotDFe.startsWith(u"<protNFe versao=\"4.00\">"));
  EXPECT_TRUE(p1.XMLprotDFe.endsWith(u"</protNFe>"));
  EXPECT_TRUE(p1.XMLprotDFe.contains(p1.chDFe));
  // Without digVal the rest is still read.
  const TProtDFeCollectionItem& p2 = ret.ProtDFe.Items(1);
  EXPECT_EQ(p2.digVal, QString());
  EXPECT_EQ(p2.chDFe, QStringLiteral("35190511222333000181550010000000021000000027"));
  EXPECT_EQ(p2.nProt, QStringLiteral("135190000000002"));
  EXPECT_EQ(p2.xMotivo, QStringLiteral("Autorizado o uso da NF-e"));
  const TProtDFeCollectionItem& p3 = ret.ProtDFe.Items(2);
  EXPECT_EQ(p3.cStat, 539);
  EXPECT_EQ(p3.nProt, QString());
  EXPECT_EQ(p3.xMotivo, QStringLiteral("Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso"));
  EXPECT_FALSE(p3.XMLprotDFe.contains(p2.chDFe));
}

TEST(ReciboNFe, LoteEmProcessamentoNaoTrazProtocolos) {
  TRetConsReciDFe ret(QStringLiteral("NFe"));
  ret.Leitor.Arquivo = LerDado(QStringLiteral("ret_cons_reci_104.xml"));
  ASSERT_TRUE(ret.LerXML());
  ret.Leitor.Arquivo = LerDado(QStringLiteral("ret_cons_reci_105.xml"));
  ASSERT_TRUE(ret.LerXML());
  EXPECT_EQ(ret.cStat, 105);
  EXPECT_EQ(ret.tpAmb, TnfTipoAmbiente::taProducao);
  EXPECT_EQ(ret.cMsg, 7);
  EXPECT_EQ(ret.xMsg, QStringLiteral("Aguarde & consulte"));
  EXPECT_EQ(ret.ProtDFe.Count(), 0);
}

TEST(ReciboNFe, FalhaSoapNaoEhResposta) {
  TRetConsReciDFe consulta(QStringLiteral("NFe"));
  consulta.cStat = 999;
  consulta.Leitor.Arquivo = LerDado(QStringLiteral("falha_soap.xml"));
  EXPECT_FALSE(consulta.LerXML());
  EXPECT_EQ(consulta.cStat, 999);
  TretEnvNFe envio;
  envio.Leitor.Arquivo = LerDado(QStringLiteral("falha_soap.xml"));
  EXPECT_FALSE(envio.LerXml());
  EXPECT_EQ(envio.cStat, 0);
}

TEST(ReciboNFe, DataInvalidaDaFalsoSemExcecao) {
  TretEnvNFe ret;
  ret.Leitor.Arquivo = QStringLiteral("<retEnviNFe><cStat>103</cStat><dhRecbto>2019-13-40T99</dhRecbto></retEnviNFe>");
  bool lido = true;
  EXPECT_NO_THROW(lido = ret.LerXml());
  EXPECT_FALSE(lido);
  EXPECT_EQ(ret.cStat, 103);  // read before the failure
}

TEST(ReciboNFe, ProtocoloSemInfProtFicaVazio) {
  TRetConsReciDFe ret(QStringLiteral("NFe"));
  ret.Leitor.Arquivo = QStringLiteral(
      "<retConsReciNFe versao=\"4.00\"><cStat>104</cStat><protNFe versao=\"4.00\"></protNFe>"
      "<protNFe versao=\"4.00\"><infProt><chNFe>1</chNFe></infProt></protNFe></retConsReciNFe>");
  ASSERT_TRUE(ret.LerXML());
  ASSERT_EQ(ret.ProtDFe.Count(), 2);
  EXPECT_EQ(ret.ProtDFe.Items(0).chDFe, QString());
  EXPECT_EQ(ret.ProtDFe.Items(0).XMLprotDFe, QStringLiteral("<protNFe versao=\"4.00\"></protNFe>"));
  EXPECT_EQ(ret.ProtDFe.Items(1).chDFe, QStringLiteral("1"));
}

}  // namespace
