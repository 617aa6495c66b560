// The taxpayer registry query through the component's service set: the
// identifier setters, the state asked, Mato Grosso's body element of layout
// 4.00, and the result by status.
#include <gtest/gtest.h>

#include "nfe/model/rotinas_xml.h"
#include "nfe/services/cons_cad.h"
#include "nfe/services/tests/apoio_mensagens.h"
#include "nfe/services/tests/apoio_perifericos.h"

namespace {
using apoio_mensagens::LerDado;

QString RespostaCadastroTeste(const QString& arquivo) {
  return apoio_perifericos::EnvelopeResposta(QStringLiteral("nfeResultMsg"), RemoverDeclaracaoXml(LerDado(arquivo)).trimmed());
}

class ConsultaCadastroTeste : public apoio_perifericos::ComponentePerifericos {
protected:
  TNFeConsultaCadastro& cad() { return comp_.WebServices().ConsultaCadastro(); }
};

TEST_F(ConsultaCadastroTeste, UmIdentificadorPorVez) {
  TNFeConsultaCadastro& c = cad();
  c.SetIE(QStringLiteral("110042490114"));
  c.SetCNPJ(QStringLiteral("11222333000181"));
  EXPECT_EQ(c.IE(), QString());
  EXPECT_EQ(c.CNPJ(), QStringLiteral("11222333000181"));
  c.SetCPF(QStringLiteral("12345678909"));
  EXPECT_EQ(c.CNPJ(), QString());
  c.SetIE(QStringLiteral("110042490114"));
  EXPECT_EQ(c.CPF(), QString());
  // An empty value leaves the others as they were.
  c.SetCNPJ(QString());
  EXPECT_EQ(c.IE(), QStringLiteral("110042490114"));
  c.SetCPF(QString());
  EXPECT_EQ(c.IE(), QStringLiteral("110042490114"));
}

TEST_F(ConsultaCadastroTeste, SemUFPerguntaOEstadoConfigurado) {
  respostas_ << RespostaCadastroTeste(QStringLiteral("ret_cons_cad_tres.xml"));
  TNFeConsultaCadastro& c = cad();
  c.SetIE(QStringLiteral("110042490114"));
  ASSERT_TRUE(c.Executar());
  EXPECT_EQ(c.UF, QStringLiteral("SP"));
  EXPECT_EQ(urls_, QStringList{QStringLiteral("https://sp/cadastro")});
  EXPECT_EQ(acoes_.first(),
            QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4/consultaCadastro"));
  EXPECT_TRUE(envelopes_[0].contains(
      QStringLiteral("<soap12:Body><nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/"
                     "CadConsultaCadastro4\">") +
      LerDado(QStringLiteral("cons_cad_ie.xml")) + QStringLiteral("</nfeDadosMsg></soap12:Body>")))
      << envelopes_[0].toStdString();
  EXPECT_FALSE(envelopes_[0].contains(QStringLiteral("Header")));
  EXPECT_EQ(estados_, (std::vector<TStatusVAZaNFe>{TStatusVAZaNFe::stNFeCadastro, TStatusVAZaNFe::stIdle}));
}

TEST_F(ConsultaCadastroTeste, MatoGrossoNoLayout400) {
  respostas_ << RespostaCadastroTeste(QStringLiteral("ret_cons_cad_tres.xml"));
  TNFeConsultaCadastro& c = cad();
  c.UF = QStringLiteral("mt");
  c.SetCNPJ(QStringLiteral("11222333000181"));
  ASSERT_TRUE(c.Executar());
  EXPECT_EQ(urls_, QStringList{QStringLiteral("https://mt/cadastro")});
  const QString pedido = LerDado(QStringLiteral("cons_cad_mt.xml"));
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(pedido, QStringLiteral("consCad_v2.00.xsd")), QString());
  EXPECT_TRUE(envelopes_[0].contains(
      QStringLiteral("<soap12:Body><consultaCadastro xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/"
                     "CadConsultaCadastro4\"><nfeDadosMsg>") +
      pedido + QStringLiteral("</nfeDadosMsg></consultaCadastro></soap12:Body>")))
      << envelopes_[0].toStdString();
  EXPECT_EQ(c.BodyElement, QStringLiteral("nfeDadosMsg"));
  // Another state afterwards goes the ordinary way.
  c.UF = QStringLiteral("SP");
  ASSERT_TRUE(c.Executar());
  EXPECT_TRUE(envelopes_[1].contains(QStringLiteral("<soap12:Body><nfeDadosMsg ")));
}

TEST_F(ConsultaCadastroTeste, CabecalhoDoLayout310ComOEstadoPerguntado) {
  comp_.Configuracoes().Geral().VersaoDF = TnfVersaoDF::ve310;
  respostas_ << RespostaCadastroTeste(QStringLiteral("ret_cons_cad_tres.xml"));
  TNFeConsultaCadastro& c = cad();
  c.UF = QStringLiteral("MT");
  c.SetIE(QStringLiteral("110042490114"));
  ASSERT_TRUE(c.Executar());
  EXPECT_EQ(acoes_.first(), QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro2"));
  EXPECT_TRUE(envelopes_[0].contains(QStringLiteral("<cUF>51</cUF><versaoDados>")));
  EXPECT_TRUE(envelopes_[0].contains(QStringLiteral("<soap12:Body><nfeDadosMsg ")));
}

TEST_F(ConsultaCadastroTeste, ResultadoPeloStatus) {
  const QString ocorrencia = RespostaCadastroTeste(QStringLiteral("ret_cons_cad_tres.xml"));
  const struct {
    QString resposta;
    bool resultado;
    int cStat;
    int itens;
  } casos[] = {
      {ocorrencia, true, 111, 3},
      {QString(ocorrencia).replace(QStringLiteral("<cStat>111</cStat>"), QStringLiteral("<cStat>112</cStat>")), true,
       112, 3},
      {RespostaCadastroTeste(QStringLiteral("ret_cons_cad_rejeicao.xml")), false, 259, 1},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.cStat);
    respostas_ = QStringList{caso.resposta};
    envelopes_.clear();
    TNFeConsultaCadastro& c = cad();
    c.SetCNPJ(QStringLiteral("11222333000181"));
    EXPECT_EQ(c.Executar(), caso.resultado);
    EXPECT_EQ(c.cStat, caso.cStat);
    EXPECT_EQ(c.Msg, c.xMotivo);
    EXPECT_EQ(c.versao, QStringLiteral("2.00"));
    EXPECT_EQ(c.verAplic, QStringLiteral("SP-CAD_1.0"));
    EXPECT_EQ(c.cUF, 35);
    EXPECT_EQ(c.dhCons, QDateTime(QDate(2019, 5, 10), QTime(10, 20, 30)));
    ASSERT_EQ(c.RetConsCad().InfCad.Count(), caso.itens);
  }
  EXPECT_EQ(cad().RetConsCad().InfCad.Items(0).xNome, QString());
  EXPECT_TRUE(logs_.contains(QStringLiteral(
      "Versão Layout: 2.00 \r\nVersão Aplicativo: SP-CAD_1.0 \r\nStatus Código: 111 \r\nStatus Descrição: Consulta "
      "cadastro com uma ocorrência \r\nUF: SP \r\nConsulta: 10/05/2019 10:20:30 \r\n")));
}

}  // namespace
