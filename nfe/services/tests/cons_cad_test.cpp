#include <gtest/gtest.h>

#include "nfe/services/cons_cad.h"
#include "nfe/services/tests/apoio_mensagens.h"

namespace {
using namespace apoio_mensagens;

TConsCad PedidoCadastroTeste() {
  TConsCad pedido;
  pedido.UF = QStringLiteral("SP");
  pedido.Versao = QStringLiteral("2.00");
  return pedido;
}

TEST(ConsCad, SoUmaIdentificacaoAInscricaoPrimeiro) {
  TConsCad pedido = PedidoCadastroTeste();
  pedido.IE = QStringLiteral("110042490114");
  pedido.CNPJ = CNPJValido();
  pedido.CPF = CPFValido();
  EXPECT_TRUE(pedido.GerarXML()) << pedido.Gerador.ListaDeAlertas.join(u'\n').toStdString();
  EXPECT_EQ(pedido.Gerador.ArquivoFormatoXML, LerDado(QStringLiteral("cons_cad_ie.xml")));
  EXPECT_EQ(ConferirEsquema(pedido.Gerador.ArquivoFormatoXML, QStringLiteral("consCad_v2.00.xsd")), QString());
}

TEST(ConsCad, CNPJDeOnzeDigitosViraCPF) {
  TConsCad pedido = PedidoCadastroTeste();
  pedido.CNPJ = QStringLiteral("123.456.789-09");
  EXPECT_TRUE(pedido.GerarXML()) << pedido.Gerador.ListaDeAlertas.join(u'\n').toStdString();
  EXPECT_EQ(pedido.Gerador.ArquivoFormatoXML, LerDado(QStringLiteral("cons_cad_cpf.xml")));
  EXPECT_EQ(ConferirEsquema(pedido.Gerador.ArquivoFormatoXML, QStringLiteral("consCad_v2.00.xsd")), QString());
}

TEST(ConsCad, CNPJCompletadoOuCPF) {
  TConsCad pedido = PedidoCadastroTeste();
  pedido.CNPJ = QStringLiteral("1222333000181");
  EXPECT_FALSE(pedido.GerarXML());  // zero-filled, and then its digits fail
  EXPECT_TRUE(pedido.Gerador.ArquivoFormatoXML.contains(u"<CNPJ>01222333000181</CNPJ>"));
  pedido.CNPJ.clear();
  pedido.CPF = CPFValido();
  EXPECT_TRUE(pedido.GerarXML());
  EXPECT_TRUE(pedido.Gerador.ArquivoFormatoXML.contains(u"<UF>SP</UF><CPF>12345678909</CPF></infCons>"));
  pedido.CPF.clear();
  EXPECT_TRUE(pedido.GerarXML());
  EXPECT_TRUE(pedido.Gerador.ArquivoFormatoXML.contains(u"<UF>SP</UF></infCons>"));
}

TEST(ConsCad, TresEstabelecimentosNaOrdem) {
  TRetConsCad ret;
  ret.Leitor.Arquivo = LerDado(QStringLiteral("ret_cons_cad_tres.xml"));
  ASSERT_TRUE(ret.LerXML());
  EXPECT_EQ(ret.versao, QStringLiteral("2.00"));
  EXPECT_EQ(ret.verAplic, QStringLiteral("SP-CAD_1.0"));
  EXPECT_EQ(ret.cStat, 111);
  EXPECT_EQ(ret.UF, QStringLiteral("SP"));
  EXPECT_EQ(ret.IE, QStringLiteral("110042490114"));
  EXPECT_EQ(ret.dhCons, QDateTime(QDate(2019, 5, 10), QTime(10, 20, 30)));
  EXPECT_EQ(ret.cUF, 35);
  // The query's own, not an establishment's.
  EXPECT_EQ(ret.CNPJ, QString());
  EXPECT_EQ(ret.CPF, QString());
  ASSERT_EQ(ret.InfCad.Count(), 3);
  const TInfCadCollectionItem& a = ret.InfCad.Items(0);
  EXPECT_EQ(a.IE, QStringLiteral("110042490114"));
  EXPECT_EQ(a.CNPJ, QStringLiteral("01222333000181"));
  EXPECT_EQ(a.CPF, QString());
  EXPECT_EQ(a.cSit, 1);
  EXPECT_EQ(a.indCredNFe, 1);
  EXPECT_EQ(a.indCredCTe, 4);
  EXPECT_EQ(a.xNome, QStringLiteral("COMERCIO DE TECIDOS & AVIAMENTOS LTDA"));
  EXPECT_EQ(a.xFant, QStringLiteral("TECIDOS CENTRAL"));
  EXPECT_EQ(a.xRegApur, QStringLiteral("NORMAL - REGIME PERIÓDICO DE APURAÇÃO"));
  EXPECT_EQ(a.CNAE, 4755501);
  EXPECT_EQ(a.dIniAtiv.date(), QDate(2001, 3, 15));
  EXPECT_EQ(a.dUltSit.date(), QDate(2010, 7, 1));
  EXPECT_TRUE(a.dBaixa.isNull());
  EXPECT_EQ(a.xLgr, QStringLiteral("RUA DAS FLORES"));
  EXPECT_EQ(a.nro, QStringLiteral("120"));
  EXPECT_EQ(a.xCpl, QStringLiteral("SALA 2"));
  EXPECT_EQ(a.xBairro, QStringLiteral("CENTRO"));
  EXPECT_EQ(a.cMun, 3550308);
  EXPECT_EQ(a.xMun, QStringLiteral("SAO PAULO"));
  EXPECT_EQ(a.CEP, 1010000);
  const TInfCadCollectionItem& b = ret.InfCad.Items(1);
  EXPECT_EQ(b.CPF, QStringLiteral("00345678909"));
  EXPECT_EQ(b.CNPJ, QString());
  EXPECT_EQ(b.xNome, QStringLiteral("JOSE DA SILVA"));
  EXPECT_EQ(b.dBaixa.date(), QDate(2018, 12, 31));
  EXPECT_EQ(b.xLgr, QString());
  const TInfCadCollectionItem& c = ret.InfCad.Items(2);
  EXPECT_EQ(c.CNPJ, QStringLiteral("11222333000262"));
  EXPECT_EQ(c.IE, QStringLiteral("110042490116"));
  EXPECT_EQ(c.indCredNFe, 2);
}

TEST(ConsCad, RejeicaoDaUmItemVazio) {
  TRetConsCad ret;
  ret.Leitor.Arquivo = LerDado(QStringLiteral("ret_cons_cad_tres.xml"));
  ASSERT_TRUE(ret.LerXML());
  ret.Leitor.Arquivo = LerDado(QStringLiteral("ret_cons_cad_rejeicao.xml"));
  ASSERT_TRUE(ret.LerXML());
  EXPECT_EQ(ret.cStat, 259);
  EXPECT_EQ(ret.xMotivo, QStringLiteral("Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF"));
  EXPECT_EQ(ret.CNPJ, QStringLiteral("01222333000181"));
  EXPECT_EQ(ret.CPF, QString());
  EXPECT_EQ(ret.IE, QString());
  ASSERT_EQ(ret.InfCad.Count(), 1);
  EXPECT_EQ(ret.InfCad.Items(0).IE, QString());
  EXPECT_EQ(ret.InfCad.Items(0).xNome, QString());
}

TEST(ConsCad, FalhaSoap) {
  TRetConsCad ret;
  ret.Leitor.Arquivo = LerDado(QStringLiteral("falha_soap.xml"));
  EXPECT_FALSE(ret.LerXML());
  EXPECT_EQ(ret.InfCad.Count(), 0);
}

}  // namespace
