#include <gtest/gtest.h>

#include "foundation/relogio.h"
#include "nfe/services/cons_stat_serv.h"
#include "nfe/services/mensagem_nfe.h"
#include "nfe/services/tests/apoio_mensagens.h"

namespace {
using namespace apoio_mensagens;

TEST(ConsStatServ, PedidoComEstado) {
  TConsStatServ pedido(QStringLiteral("4.00"), NameSpaceNFe(), QString(), true);
  pedido.tpAmb = TnfTipoAmbiente::taHomologacao;
  pedido.cUF = 35;
  EXPECT_TRUE(pedido.GerarXML()) << pedido.Gerador.ListaDeAlertas.join(u'\n').toStdString();
  EXPECT_EQ(pedido.Gerador.ArquivoFormatoXML, LerDado(QStringLiteral("cons_stat_serv.xml")));
  EXPECT_EQ(ConferirEsquema(pedido.Gerador.ArquivoFormatoXML, QStringLiteral("consStatServ_v4.00.xsd")), QString());
}

TEST(ConsStatServ, PedidoSemEstado) {
  TConsStatServ pedido(QStringLiteral("4.00"), NameSpaceNFe(), QString(), false);
  pedido.tpAmb = TnfTipoAmbiente::taHomologacao;
  pedido.cUF = 35;
  EXPECT_TRUE(pedido.GerarXML());
  EXPECT_EQ(pedido.Gerador.ArquivoFormatoXML, LerDado(QStringLiteral("cons_stat_serv_sem_uf.xml")));
}

TEST(ConsStatServ, NomeDoArquivoPeloRelogio) {
  Relogio::DefinirAgora([] { return QDateTime(QDate(2019, 5, 1), QTime(7, 8, 9)); });
  const TConsStatServ pedido(QStringLiteral("4.00"), NameSpaceNFe(), QString(), true);
  const QString nome = pedido.ObterNomeArquivo();
  Relogio::DefinirAgora({});
  EXPECT_EQ(nome, QStringLiteral("20190501070809-ped-sta.xml"));
}

TEST(ConsStatServ, RespostaComRetornoPrevisto) {
  TRetConsStatServ ret{QString()};
  ret.Leitor.Arquivo = LerDado(QStringLiteral("ret_cons_stat_107.xml"));
  ASSERT_TRUE(ret.LerXml());
  EXPECT_EQ(ret.versao, QStringLiteral("4.00"));
  EXPECT_EQ(ret.tpAmb, TnfTipoAmbiente::taProducao);
  EXPECT_EQ(ret.verAplic, QStringLiteral("SP_NFE_PL009_V4"));
  EXPECT_EQ(ret.cStat, 107);
  EXPECT_EQ(ret.xMotivo, QStringLiteral("Serviço em Operação"));
  EXPECT_EQ(ret.cUF, 35);
  EXPECT_EQ(ret.dhRecbto, QDateTime(QDate(2019, 5, 10), QTime(10, 20, 30)));
  EXPECT_EQ(ret.tMed, 1);
  EXPECT_EQ(ret.dhRetorno, QDateTime(QDate(2019, 5, 10), QTime(12, 0, 0)));
  EXPECT_EQ(ret.xObs, QStringLiteral("Manutenção programada"));
}

TEST(ConsStatServ, RespostaSemRetornoPrevisto) {
  TRetConsStatServ ret{QString()};
  ret.Leitor.Arquivo = LerDado(QStringLiteral("ret_cons_stat_sem_retorno.xml"));
  ASSERT_TRUE(ret.LerXml());
  EXPECT_EQ(ret.tMed, 2);
  EXPECT_TRUE(ret.dhRetorno.isNull());
  EXPECT_EQ(ret.xObs, QString());
  ret.Leitor.Arquivo = LerDado(QStringLiteral("falha_soap.xml"));
  EXPECT_FALSE(ret.LerXml());
  EXPECT_EQ(ret.tMed, 2);
}

}  // namespace
