// The CSC administration request against fixed files (the schema package
// has no schema for it) and its answer.
#include <gtest/gtest.h>

#include "nfe/services/adm_csc_nfce.h"
#include "nfe/services/tests/apoio_mensagens.h"

namespace {
using apoio_mensagens::LerDado;

TEST(AdmCSCNFCe, PedidosPorOperacao) {
  const struct {
    TnfIndOperacao operacao;
    const char* arquivo;
  } casos[] = {
      {TnfIndOperacao::ioConsultaCSC, "adm_csc_consulta.xml"},
      {TnfIndOperacao::ioNovoCSC, "adm_csc_novo.xml"},
      {TnfIndOperacao::ioRevogaCSC, "adm_csc_revoga.xml"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.arquivo);
    TAdmCSCNFCe pedido;
    pedido.Versao = QStringLiteral("1.00");
    pedido.tpAmb = TnfTipoAmbiente::taHomologacao;
    pedido.indOP = c.operacao;
    pedido.raizCNPJ = QStringLiteral("11222333");
    pedido.idCsc = 2;
    pedido.codigoCsc = QStringLiteral("0123456789ABCDEF");
    EXPECT_TRUE(pedido.GerarXML()) << pedido.Gerador.ListaDeAlertas.join(u'\n').toStdString();
    EXPECT_EQ(pedido.Gerador.ArquivoFormatoXML, LerDado(QString::fromLatin1(c.arquivo)));
  }
}

TEST(AdmCSCNFCe, RaizDeOutroTamanhoEscritaEAlertada) {
  TAdmCSCNFCe pedido;
  pedido.Versao = QStringLiteral("1.00");
  pedido.raizCNPJ = QStringLiteral("1122233");
  EXPECT_FALSE(pedido.GerarXML());
  EXPECT_TRUE(pedido.Gerador.ArquivoFormatoXML.contains(u"<raizCNPJ>1122233</raizCNPJ>"));
  ASSERT_EQ(pedido.Gerador.ListaDeAlertas.size(), 1);
  EXPECT_TRUE(pedido.Gerador.ListaDeAlertas[0].contains(u"raizCNPJ"));
}

TEST(AdmCSCNFCe, RespostaComDoisCodigosNaOrdem) {
  TRetAdmCSCNFCe ret;
  ret.Leitor.Arquivo = LerDado(QStringLiteral("ret_adm_csc_lista.xml"));
  ASSERT_TRUE(ret.LerXml());
  EXPECT_EQ(ret.versao, QStringLiteral("1.00"));
  EXPECT_EQ(ret.tpAmb, TnfTipoAmbiente::taHomologacao);
  EXPECT_EQ(ret.indOP, TnfIndOperacao::ioConsultaCSC);
  EXPECT_EQ(ret.cStat, 150);
  EXPECT_EQ(ret.xMotivo, QStringLiteral("Consulta CSC realizada com sucesso"));
  ASSERT_EQ(ret.dadosCsc.Count(), 2);
  EXPECT_EQ(ret.dadosCsc.Items(0).idCsc, 1);
  EXPECT_EQ(ret.dadosCsc.Items(0).codigoCsc, QStringLiteral("AAAABBBBCCCCDDDD"));
  EXPECT_EQ(ret.dadosCsc.Items(1).idCsc, 2);
  EXPECT_EQ(ret.dadosCsc.Items(1).codigoCsc, QStringLiteral("0123456789ABCDEF"));
}

TEST(AdmCSCNFCe, RejeicaoSemCodigoDaUmItemVazio) {
  TRetAdmCSCNFCe ret;
  ret.Leitor.Arquivo = LerDado(QStringLiteral("ret_adm_csc_rejeicao.xml"));
  ASSERT_TRUE(ret.LerXml());
  EXPECT_EQ(ret.cStat, 154);
  EXPECT_EQ(ret.indOP, TnfIndOperacao::ioNovoCSC);
  ASSERT_EQ(ret.dadosCsc.Count(), 1);
  EXPECT_EQ(ret.dadosCsc.Items(0).idCsc, 0);
  EXPECT_EQ(ret.dadosCsc.Items(0).codigoCsc, QString());
  TRetAdmCSCNFCe semRaiz;
  semRaiz.Leitor.Arquivo = QStringLiteral("<outraCoisa/>");
  EXPECT_FALSE(semRaiz.LerXml());
}

}  // namespace
