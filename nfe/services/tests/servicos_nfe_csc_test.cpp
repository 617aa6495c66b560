// The CSC administration through the component's AdministrarCSC: the
// request from its fields (kept between calls), the names for every
// layout, and the result by status.
#include <gtest/gtest.h>

#include "nfe/services/adm_csc_nfce.h"
#include "nfe/services/tests/apoio_mensagens.h"
#include "nfe/services/tests/apoio_perifericos.h"

namespace {
using apoio_mensagens::LerDado;

QString RespostaCSCTeste(int cStat) {
  QString ret = LerDado(QStringLiteral("ret_adm_csc_lista.xml"));
  ret.replace(QStringLiteral("<cStat>150</cStat>"), QStringLiteral("<cStat>%1</cStat>").arg(cStat));
  return apoio_perifericos::EnvelopeResposta(QStringLiteral("cscNFCeResult"), ret);
}

class AdministrarCSCTeste : public apoio_perifericos::ComponentePerifericos {
protected:
  void SetUp() override {
    ComponentePerifericos::SetUp();
    comp_.Configuracoes().Geral().SetModeloDF(TnfModeloDF::moNFCe);
  }
};

TEST_F(AdministrarCSCTeste, RevogacaoPedidaEAceita) {
  respostas_ << RespostaCSCTeste(153);
  EXPECT_TRUE(comp_.AdministrarCSC(QStringLiteral("11222333"), TnfIndOperacao::ioRevogaCSC, 2,
                                   QStringLiteral("0123456789ABCDEF")));
  EXPECT_EQ(urls_, QStringList{QStringLiteral("https://sp/csc")});
  EXPECT_EQ(estados_, (std::vector<TStatusVAZaNFe>{TStatusVAZaNFe::stAdmCSCNFCe, TStatusVAZaNFe::stIdle}));
  EXPECT_EQ(acoes_.first(), QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/CscNFCe/admCscNFCe"));
  EXPECT_TRUE(envelopes_[0].contains(
      QStringLiteral("<nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/CscNFCe\">") +
      LerDado(QStringLiteral("adm_csc_revoga.xml")) + QStringLiteral("</nfeDadosMsg>")))
      << envelopes_[0].toStdString();
  const TRetAdmCSCNFCe& ret = comp_.WebServices().AdministrarCSCNFCe().retAdmCSCNFCe();
  EXPECT_EQ(ret.cStat, 153);
  ASSERT_EQ(ret.dadosCsc.Count(), 2);
  EXPECT_EQ(ret.dadosCsc.Items(1).codigoCsc, QStringLiteral("0123456789ABCDEF"));
  EXPECT_TRUE(logs_.contains(QStringLiteral(
      "Versão Layout: 1.00 \r\nAmbiente: 2 \r\nStatus Código: 153 \r\nStatus Descrição: Consulta CSC realizada com "
      "sucesso \r\n")));
}

TEST_F(AdministrarCSCTeste, StatusForaDaFaixaResponde) {
  const struct {
    int cStat;
    bool resultado;
  } casos[] = {{149, false}, {150, true}, {151, true}, {152, true}, {153, true}, {154, false}};
  tomarErros_ = true;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cStat);
    respostas_ = QStringList{RespostaCSCTeste(c.cStat)};
    envelopes_.clear();
    logs_.clear();
    EXPECT_EQ(comp_.AdministrarCSC(QStringLiteral("11222333"), TnfIndOperacao::ioConsultaCSC, 0, {}), c.resultado);
    EXPECT_EQ(logs_.contains(QStringLiteral("ERRO: Consulta CSC realizada com sucesso")), !c.resultado);
  }
  // Without the log handler taking it, a refusal reaches the caller.
  tomarErros_ = false;
  respostas_ = QStringList{RespostaCSCTeste(154)};
  EXPECT_EQ(apoio_componente::Erro([&] {
              comp_.AdministrarCSC(QStringLiteral("11222333"), TnfIndOperacao::ioNovoCSC, 0, {});
            }),
            QStringLiteral("Consulta CSC realizada com sucesso"));
}

TEST_F(AdministrarCSCTeste, CamposDoPedidoFicamEntreChamadas) {
  respostas_ << RespostaCSCTeste(150);
  ASSERT_TRUE(comp_.AdministrarCSC(QStringLiteral("11222333"), TnfIndOperacao::ioRevogaCSC, 2,
                                   QStringLiteral("0123456789ABCDEF")));
  TAdministrarCSCNFCe& servico = comp_.WebServices().AdministrarCSCNFCe();
  ASSERT_TRUE(servico.Executar());
  ASSERT_EQ(envelopes_.size(), 2);
  EXPECT_TRUE(envelopes_[1].contains(LerDado(QStringLiteral("adm_csc_revoga.xml"))));
  EXPECT_EQ(servico.RaizCNPJ, QStringLiteral("11222333"));
  EXPECT_EQ(servico.idCsc, 2);
}

TEST_F(AdministrarCSCTeste, MesmosNomesNoLayout310) {
  comp_.Configuracoes().Geral().VersaoDF = TnfVersaoDF::ve310;
  respostas_ << RespostaCSCTeste(150);
  ASSERT_TRUE(comp_.AdministrarCSC(QStringLiteral("11222333"), TnfIndOperacao::ioConsultaCSC, 0, {}));
  EXPECT_EQ(acoes_.first(), QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/CscNFCe/admCscNFCe"));
}

TEST_F(AdministrarCSCTeste, FalhaDeTransporteComOTextoDoServico) {
  comp_.OnTransmit = [](const QString&, const QString&, const QString&, const QString&, QString&, int&,
                        int& interno) { interno = 7; };
  EXPECT_EQ(apoio_componente::Erro([&] {
              comp_.AdministrarCSC(QStringLiteral("11222333"), TnfIndOperacao::ioConsultaCSC, 0, {});
            }),
            QStringLiteral("WebService Administrar CSC da NFC-e:\r\n- Inativo ou Inoperante tente novamente.\r\n"
                           "Erro ao Transmitir"));
}

}  // namespace
