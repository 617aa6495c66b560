#include <gtest/gtest.h>

#include "nfe/model/enumerados.h"
#include "nfe/model/tests/conversao_casos.h"

namespace {
TEST(EnumeradosGerais, AmbienteEmissaoImpressaoProcesso) {
  using A = TnfTipoAmbiente;
  ConferirIdaVolta(TipoAmbienteToStr, StrToTipoAmbiente, {{A::taProducao, "1"}, {A::taHomologacao, "2"}});
  ConferirSemCodigo(StrToTipoAmbiente, "", A::taProducao);
  ConferirSemCodigo(StrToTipoAmbiente, "3", A::taProducao);

  using E = TnfTipoEmissao;
  ConferirIdaVolta(TipoEmissaoToStr, StrToTipoEmissao,
                   {{E::teNormal, "1"}, {E::teContingencia, "2"}, {E::teSCAN, "3"}, {E::teDPEC, "4"},
                    {E::teFSDA, "5"}, {E::teSVCAN, "6"}, {E::teSVCRS, "7"}, {E::teSVCSP, "8"}, {E::teOffLine, "9"}});
  ConferirSemCodigo(StrToTipoEmissao, " 1", E::teNormal);  // nothing is trimmed
  ConferirSemCodigo(StrToTipoEmissao, "1 ", E::teNormal);

  using I = TnfTipoImpressao;
  ConferirIdaVolta(TipoImpressaoToStr, StrToTipoImpressao,
                   {{I::tiSemGeracao, "0"}, {I::tiRetrato, "1"}, {I::tiPaisagem, "2"}, {I::tiSimplificado, "3"},
                    {I::tiNFCe, "4"}, {I::tiMsgEletronica, "5"}});
  ConferirSemCodigo(StrToTipoImpressao, "6", I::tiSemGeracao);

  using P = TnfProcessoEmissao;
  ConferirIdaVolta(ProcessoEmissaoToStr, StrToProcessoEmissao,
                   {{P::peAplicativoContribuinte, "0"}, {P::peAvulsaFisco, "1"}, {P::peAvulsaContribuinte, "2"},
                    {P::peContribuinteAplicativoFisco, "3"}});
  ConferirSemCodigo(StrToProcessoEmissao, "4", P::peAplicativoContribuinte);
}

TEST(EnumeradosGerais, OperacaoDestinoConsumidor) {
  using G = TnfIndicadorPagamento;
  ConferirIdaVolta(IndicadorPagamentoToStr, StrToIndicadorPagamento,
                   {{G::ipVista, "0"}, {G::ipPrazo, "1"}, {G::ipOutras, "2"}, {G::ipNenhum, ""}});
  ConferirSemCodigo(StrToIndicadorPagamento, "3", G::ipVista);

  ConferirIdaVolta(TipoNFeToStr, StrToTipoNFe, {{TnfTipoNFe::tnEntrada, "0"}, {TnfTipoNFe::tnSaida, "1"}});
  ConferirSemCodigo(StrToTipoNFe, "", TnfTipoNFe::tnEntrada);

  using D = TnfDestinoOperacao;
  ConferirIdaVolta(DestinoOperacaoToStr, StrToDestinoOperacao,
                   {{D::doInterna, "1"}, {D::doInterestadual, "2"}, {D::doExterior, "3"}});
  ConferirSemCodigo(StrToDestinoOperacao, "0", D::doInterna);

  using C = TnfConsumidorFinal;
  ConferirIdaVolta(ConsumidorFinalToStr, StrToConsumidorFinal, {{C::cfNao, "0"}, {C::cfConsumidorFinal, "1"}});
  ConferirSemCodigo(StrToConsumidorFinal, "2", C::cfNao);

  using R = TnfPresencaComprador;
  ConferirIdaVolta(PresencaCompradorToStr, StrToPresencaComprador,
                   {{R::pcNao, "0"}, {R::pcPresencial, "1"}, {R::pcInternet, "2"}, {R::pcTeleatendimento, "3"},
                    {R::pcEntregaDomicilio, "4"}, {R::pcPresencialForaEstabelecimento, "5"}, {R::pcOutros, "9"}});
  ConferirSemCodigo(StrToPresencaComprador, "6", R::pcNao);

  using N = TnfindIEDest;
  ConferirIdaVolta(IndIEDestToStr, StrToIndIEDest,
                   {{N::inContribuinte, "1"}, {N::inIsento, "2"}, {N::inNaoContribuinte, "9"}});
  ConferirSemCodigo(StrToIndIEDest, "3", N::inContribuinte);

  // The fallback is the first pair, not the first value.
  using T = TnfIndicadorTotal;
  ConferirIdaVolta(IndicadorTotalToStr, StrToIndicadorTotal, {{T::itNaoSomaTotalNFe, "0"}, {T::itSomaTotalNFe, "1"}});
  ConferirSemCodigo(StrToIndicadorTotal, "S", T::itNaoSomaTotalNFe);
  ConferirSemCodigo(StrToIndicadorTotal, "", T::itNaoSomaTotalNFe);
}

TEST(EnumeradosGerais, ReferenciaPagamentoCartao) {
  using M = TnfECFModRef;
  ConferirIdaVolta(ECFModRefToStr, StrToECFModRef,
                   {{M::ECFModRefVazio, ""}, {M::ECFModRef2B, "2B"}, {M::ECFModRef2C, "2C"}, {M::ECFModRef2D, "2D"}});
  ConferirLeitura(StrToECFModRef, {{M::ECFModRef2B, "2b"}, {M::ECFModRef2D, "2d"}});  // case is ignored
  ConferirSemCodigo(StrToECFModRef, "2A", M::ECFModRefVazio);

  using F = TnfFormaPagamento;
  ConferirIdaVolta(FormaPagamentoToStr, StrToFormaPagamento,
                   {{F::fpDinheiro, "01"}, {F::fpCheque, "02"}, {F::fpCartaoCredito, "03"}, {F::fpCartaoDebito, "04"},
                    {F::fpCreditoLoja, "05"}, {F::fpValeAlimentacao, "10"}, {F::fpValeRefeicao, "11"},
                    {F::fpValePresente, "12"}, {F::fpValeCombustivel, "13"}, {F::fpDuplicataMercantil, "14"},
                    {F::fpBoletoBancario, "15"}, {F::fpSemPagamento, "90"}, {F::fpOutro, "99"}});
  ConferirSemCodigo(StrToFormaPagamento, "1", F::fpDinheiro);
  ConferirEscrita(FormaPagamentoToDescricao,
                  {{F::fpDinheiro, "Dinheiro"}, {F::fpCheque, "Cheque"}, {F::fpCartaoCredito, "Cartão de Crédito"},
                   {F::fpCartaoDebito, "Cartão de Débito"}, {F::fpCreditoLoja, "Crédito Loja"},
                   {F::fpValeAlimentacao, "Vale Alimentação"}, {F::fpValeRefeicao, "Vale Refeição"},
                   {F::fpValePresente, "Vale Presente"}, {F::fpValeCombustivel, "Vale Combustível"},
                   {F::fpDuplicataMercantil, "Duplicata Mercantil"}, {F::fpBoletoBancario, "Boleto Bancário"},
                   {F::fpSemPagamento, "Sem Pagamento"}, {F::fpOutro, "Outro"}});

  using B = TnfBandeiraCartao;
  ConferirIdaVolta(BandeiraCartaoToStr, StrToBandeiraCartao,
                   {{B::bcVisa, "01"}, {B::bcMasterCard, "02"}, {B::bcAmericanExpress, "03"}, {B::bcSorocred, "04"},
                    {B::bcDinersClub, "05"}, {B::bcElo, "06"}, {B::bcHipercard, "07"}, {B::bcAura, "08"},
                    {B::bcCabal, "09"}, {B::bcOutros, "99"}});
  ConferirSemCodigo(StrToBandeiraCartao, "10", B::bcVisa);
  ConferirEscrita(BandeiraCartaoToDescricao,
                  {{B::bcVisa, "Visa"}, {B::bcMasterCard, "MasterCard"}, {B::bcAmericanExpress, "AmericanExpress"},
                   {B::bcSorocred, "Sorocred"}, {B::bcDinersClub, "Diners Club"}, {B::bcElo, "Elo"},
                   {B::bcHipercard, "Hipercard"}, {B::bcAura, "Aura"}, {B::bcCabal, "Cabal"}, {B::bcOutros, "Outros"}});

  using G = TtpIntegra;
  ConferirIdaVolta(TpIntegraToStr, StrToTpIntegra,
                   {{G::tiNaoInformado, ""}, {G::tiPagIntegrado, "1"}, {G::tiPagNaoIntegrado, "2"}});
  ConferirSemCodigo(StrToTpIntegra, "0", G::tiNaoInformado);
}

TEST(EnumeradosGerais, ImportacaoProcessoCsc) {
  using V = TnfTipoViaTransp;
  ConferirIdaVolta(TipoViaTranspToStr, StrToTipoViaTransp,
                   {{V::tvMaritima, "1"}, {V::tvFluvial, "2"}, {V::tvLacustre, "3"}, {V::tvAerea, "4"},
                    {V::tvPostal, "5"}, {V::tvFerroviaria, "6"}, {V::tvRodoviaria, "7"}, {V::tvConduto, "8"},
                    {V::tvMeiosProprios, "9"}, {V::tvEntradaSaidaFicta, "10"}, {V::tvCourier, "11"},
                    {V::tvHandcarry, "12"}});
  ConferirSemCodigo(StrToTipoViaTransp, "012", V::tvMaritima);

  using I = TnfTipoIntermedio;
  ConferirIdaVolta(TipoIntermedioToStr, StrToTipoIntermedio,
                   {{I::tiContaPropria, "1"}, {I::tiContaOrdem, "2"}, {I::tiEncomenda, "3"}});
  ConferirSemCodigo(StrToTipoIntermedio, "4", I::tiContaPropria);

  using P = TnfIndicadorProcesso;
  ConferirIdaVolta(IndicadorProcessoToStr, StrToIndicadorProcesso,
                   {{P::ipSEFAZ, "0"}, {P::ipJusticaFederal, "1"}, {P::ipJusticaEstadual, "2"}, {P::ipSecexRFB, "3"},
                    {P::ipOutros, "9"}});
  ConferirSemCodigo(StrToIndicadorProcesso, "4", P::ipSEFAZ);
  ConferirEscrita(IndicadorProcessoToDescricao,
                  {{P::ipSEFAZ, "SEFAZ"}, {P::ipJusticaFederal, "JUSTIÇA FEDERAL"},
                   {P::ipJusticaEstadual, "JUSTIÇA ESTADUAL"}, {P::ipSecexRFB, "SECEX / RFB"}, {P::ipOutros, "OUTROS"}});

  using O = TnfIndOperacao;
  ConferirIdaVolta(IndOperacaoToStr, StrToIndOperacao,
                   {{O::ioConsultaCSC, "1"}, {O::ioNovoCSC, "2"}, {O::ioRevogaCSC, "3"}});
  ConferirSemCodigo(StrToIndOperacao, "0", O::ioConsultaCSC);
}

// The configuration stores these as ordinals: their order is a file format.
TEST(EnumeradosGerais, OrdinaisDasOpcoes) {
  EXPECT_EQ(static_cast<int>(TnfTagAssinatura::taSomenteParaNaoAssinada), 3);
  EXPECT_EQ(static_cast<int>(TForcarGeracaoTag::fgtSempre), 3);
  EXPECT_EQ(static_cast<int>(TnfTipoCampo::tcNumStr), 17);
  EXPECT_EQ(static_cast<int>(TnfTipoCampo::tcDatVcto), 13);
  EXPECT_EQ(static_cast<int>(TnfTipoEmissao::teOffLine), 8);
  EXPECT_EQ(static_cast<int>(TnfFormatoGravacao::fgTXT), 1);
  EXPECT_EQ(static_cast<int>(TImprimirUnidQtdeValor::iuComercialETributavel), 2);
}
}  // namespace
