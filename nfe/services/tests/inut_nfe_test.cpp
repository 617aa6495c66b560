#include <gtest/gtest.h>

#include <functional>

#include "nfe/services/inut_nfe.h"
#include "nfe/services/tests/apoio_mensagens.h"

namespace {
using namespace apoio_mensagens;

const QString IdInutTeste = QStringLiteral("ID35191122233300018155001000000010000000012");

TinutNFe PedidoInutTeste() {
  TinutNFe inut;
  inut.tpAmb = TnfTipoAmbiente::taHomologacao;
  inut.cUF = 35;
  inut.ano = 2019;
  inut.CNPJ = QStringLiteral("11.222.333/0001-81");
  inut.modelo = 55;
  inut.serie = 1;
  inut.nNFIni = 10;
  inut.nNFFin = 12;
  inut.xJust = QStringLiteral("Numeracao pulada por falha & erro");
  inut.Versao = QStringLiteral("4.00");
  return inut;
}

bool AlertaInut(const TinutNFe& inut, const QString& trecho) {
  for (const QString& a : inut.Gerador.ListaDeAlertas)
    if (a.contains(trecho)) return true;
  return false;
}

TEST(InutNFe, PedidoDeInutilizacao) {
  TinutNFe inut = PedidoInutTeste();
  inut.signature.URI = u'#' + IdInutTeste;
  inut.signature.DigestValue = QStringLiteral("ZGlnZXN0bw==");
  inut.signature.SignatureValue = QStringLiteral("YXNzaW5hdHVyYQ==");
  inut.signature.X509Certificate = QStringLiteral("Y2VydGlmaWNhZG8=");
  EXPECT_TRUE(inut.GerarXML()) << inut.Gerador.ListaDeAlertas.join(u'\n').toStdString();
  EXPECT_EQ(inut.ID, IdInutTeste);
  EXPECT_EQ(inut.ID.size(), 43);
  EXPECT_EQ(inut.ano, 19);
  EXPECT_EQ(inut.Gerador.ArquivoFormatoXML, LerDado(QStringLiteral("inut_nfe.xml")));
  EXPECT_EQ(ConferirEsquema(inut.Gerador.ArquivoFormatoXML, QStringLiteral("inutNFe_v4.00.xsd")), QString());
  EXPECT_EQ(inut.ObterNomeArquivo(), IdInutTeste.mid(2) + QStringLiteral("-ped-inu.xml"));
  // Without a signature the request is written for signing.
  inut.signature.URI.clear();
  EXPECT_TRUE(inut.GerarXML());
  EXPECT_TRUE(inut.Gerador.ArquivoFormatoXML.endsWith(u"</infInut></inutNFe>"));
}

TEST(InutNFe, AlertasDoPedido) {
  const struct {
    const char* nome;
    std::function<void(TinutNFe&)> preparar;
    std::function<void(const TinutNFe&)> conferir;
  } casos[] = {
      {"ano 2000",
       [](TinutNFe& i) { i.ano = 2000; },
       [](const TinutNFe& i) {
         EXPECT_EQ(i.ano, 2000);
         EXPECT_EQ(i.ID.mid(4, 2), QStringLiteral("00"));
         EXPECT_TRUE(i.Gerador.ArquivoFormatoXML.contains(u"<ano>2000</ano>"));
         EXPECT_TRUE(AlertaInut(i, QStringLiteral("/ano(Ano) - Tamanho maior que o máximo permitido")));
       }},
      {"serie 1000",
       [](TinutNFe& i) { i.serie = 1000; },
       [](const TinutNFe& i) {
         EXPECT_EQ(i.ID.mid(22, 3), QStringLiteral("100"));
         EXPECT_EQ(i.ID.size(), 43);
         EXPECT_TRUE(i.Gerador.ArquivoFormatoXML.contains(u"<serie>1000</serie>"));
         EXPECT_TRUE(AlertaInut(i, QStringLiteral("/serie(")));
       }},
      {"numero final menor",
       [](TinutNFe& i) {
         i.nNFIni = 12;
         i.nNFFin = 10;
       },
       [](const TinutNFe& i) {
         EXPECT_TRUE(i.Gerador.ArquivoFormatoXML.contains(u"<nNFIni>12</nNFIni><nNFFin>10</nNFFin>"));
         EXPECT_TRUE(AlertaInut(i, QStringLiteral("DP13/nNFFin(Numero final) - O numero final não pode ser menor "
                                                  "que o inicial")));
       }},
      {"CPF no lugar do CNPJ",
       [](TinutNFe& i) { i.CNPJ = CPFValido(); },
       [](const TinutNFe& i) {
         EXPECT_EQ(i.ID.size(), 40);
         EXPECT_TRUE(AlertaInut(i, QStringLiteral("DP04/ID() - ID de inutilização inválido")));
         EXPECT_TRUE(AlertaInut(i, QStringLiteral("DP09/CNPJ(CNPJ(MF)) - Conteúdo inválido")));
       }},
      {"estado inexistente",
       [](TinutNFe& i) { i.cUF = 99; },
       [](const TinutNFe& i) { EXPECT_TRUE(AlertaInut(i, QStringLiteral("DP07/cUF("))); }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TinutNFe inut = PedidoInutTeste();
    caso.preparar(inut);
    EXPECT_FALSE(inut.GerarXML());
    EXPECT_TRUE(inut.Gerador.ArquivoFormatoXML.endsWith(u"</inutNFe>"));
    caso.conferir(inut);
  }
}

TEST(InutNFe, RespostaDaInutilizacao) {
  TRetInutNFe ret;
  ret.Leitor.Arquivo = LerDado(QStringLiteral("ret_inut_nfe.xml"));
  ASSERT_TRUE(ret.LerXml());
  EXPECT_EQ(ret.versao, QStringLiteral("4.00"));
  EXPECT_EQ(ret.Id, QString());
  EXPECT_EQ(ret.cStat, 102);
  EXPECT_EQ(ret.xMotivo, QStringLiteral("Inutilizacao de numero homologado"));
  EXPECT_EQ(ret.cUF, 35);
  EXPECT_EQ(ret.ano, 19);
  EXPECT_EQ(ret.CNPJ, CNPJValido());
  EXPECT_EQ(ret.Modelo, 55);
  EXPECT_EQ(ret.Serie, 1);
  EXPECT_EQ(ret.nNFIni, 10);
  EXPECT_EQ(ret.nNFFin, 12);
  EXPECT_EQ(ret.dhRecbto, QDateTime(QDate(2019, 5, 10), QTime(10, 30, 0)));
  EXPECT_EQ(ret.nProt, QStringLiteral("135190000000020"));
  EXPECT_EQ(ret.xJust, QString());
}

TEST(InutNFe, InutilizacaoProcessada) {
  TRetInutNFe ret;
  ret.Leitor.Arquivo = LerDado(QStringLiteral("proc_inut_nfe.xml"));
  ASSERT_TRUE(ret.LerXml());
  EXPECT_EQ(ret.cStat, 102);
  EXPECT_EQ(ret.nProt, QStringLiteral("135190000000020"));
  EXPECT_EQ(ret.Id, IdInutTeste);
  EXPECT_EQ(ret.xJust, QStringLiteral("Numeracao pulada por falha & erro"));
}

TEST(InutNFe, PedidoGravadoLidoDeVolta) {
  TinutNFe inut;
  EXPECT_TRUE(inut.LerXMLFromString(LerDado(QStringLiteral("proc_inut_nfe.xml"))));
  EXPECT_EQ(inut.ID, IdInutTeste);
  EXPECT_EQ(inut.Versao, QStringLiteral("4.00"));
  EXPECT_EQ(inut.tpAmb, TnfTipoAmbiente::taHomologacao);
  EXPECT_EQ(inut.cUF, 35);
  EXPECT_EQ(inut.ano, 19);
  EXPECT_EQ(inut.CNPJ, CNPJValido());
  EXPECT_EQ(inut.modelo, 55);
  EXPECT_EQ(inut.serie, 1);
  EXPECT_EQ(inut.nNFIni, 10);
  EXPECT_EQ(inut.nNFFin, 12);
  EXPECT_EQ(inut.xJust, QStringLiteral("Numeracao pulada por falha & erro"));
  EXPECT_EQ(inut.signature.URI, u'#' + IdInutTeste);
  EXPECT_EQ(inut.signature.X509Certificate, QStringLiteral("Y2VydGlmaWNhZG8="));
  EXPECT_EQ(inut.RetInutNFe.cStat, 102);
  EXPECT_EQ(inut.RetInutNFe.nProt, QStringLiteral("135190000000020"));
  EXPECT_EQ(inut.RetInutNFe.xJust, inut.xJust);
  // Written again, it is the request that was sent.
  EXPECT_TRUE(inut.GerarXML());
  EXPECT_EQ(inut.Gerador.ArquivoFormatoXML, LerDado(QStringLiteral("inut_nfe.xml")));
}

TEST(InutNFe, TextoSemInutilizacao) {
  TRetInutNFe ret;
  ret.Leitor.Arquivo = LerDado(QStringLiteral("falha_soap.xml"));
  EXPECT_FALSE(ret.LerXml());
  TinutNFe inut;
  EXPECT_FALSE(inut.LerXMLFromString(LerDado(QStringLiteral("falha_soap.xml"))));
  EXPECT_EQ(inut.ID, QString());
}

}  // namespace
