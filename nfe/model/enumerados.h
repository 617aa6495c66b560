#pragma once
// The choices of the document header, payment and references, each with the
// code its field carries.  Functions ending in ToStr give the code (the empty
// text for a value outside the table); StrTo... read it back (ok false and the
// value of the table's first pair for a text that is no code; letter case
// ignored, nothing trimmed).  Values keep their declaration order: the
// configuration stores ordinals.
#include <QString>
#include <QStringView>

enum class TnfTipoAmbiente { taProducao, taHomologacao };
enum class TnfTipoEmissao { teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine };
enum class TnfTipoImpressao { tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica };
enum class TnfProcessoEmissao {
  peAplicativoContribuinte, peAvulsaFisco, peAvulsaContribuinte, peContribuinteAplicativoFisco
};
enum class TnfIndicadorPagamento { ipVista, ipPrazo, ipOutras, ipNenhum };
enum class TnfTipoNFe { tnEntrada, tnSaida };
enum class TnfDestinoOperacao { doInterna, doInterestadual, doExterior };
enum class TnfConsumidorFinal { cfNao, cfConsumidorFinal };
enum class TnfPresencaComprador {
  pcNao, pcPresencial, pcInternet, pcTeleatendimento, pcEntregaDomicilio, pcPresencialForaEstabelecimento, pcOutros
};
enum class TnfindIEDest { inContribuinte, inIsento, inNaoContribuinte };
enum class TnfIndicadorTotal { itSomaTotalNFe, itNaoSomaTotalNFe };
enum class TnfECFModRef { ECFModRefVazio, ECFModRef2B, ECFModRef2C, ECFModRef2D };
enum class TnfFormaPagamento {
  fpDinheiro, fpCheque, fpCartaoCredito, fpCartaoDebito, fpCreditoLoja, fpValeAlimentacao, fpValeRefeicao,
  fpValePresente, fpValeCombustivel, fpDuplicataMercantil, fpBoletoBancario, fpSemPagamento, fpOutro
};
enum class TnfBandeiraCartao {
  bcVisa, bcMasterCard, bcAmericanExpress, bcSorocred, bcDinersClub, bcElo, bcHipercard, bcAura, bcCabal, bcOutros
};
enum class TtpIntegra { tiNaoInformado, tiPagIntegrado, tiPagNaoIntegrado };
enum class TnfTipoViaTransp {
  tvMaritima, tvFluvial, tvLacustre, tvAerea, tvPostal, tvFerroviaria, tvRodoviaria, tvConduto, tvMeiosProprios,
  tvEntradaSaidaFicta, tvCourier, tvHandcarry
};
enum class TnfTipoIntermedio { tiContaPropria, tiContaOrdem, tiEncomenda };
enum class TnfIndicadorProcesso { ipSEFAZ, ipJusticaFederal, ipJusticaEstadual, ipSecexRFB, ipOutros };
enum class TnfIndOperacao { ioConsultaCSC, ioNovoCSC, ioRevogaCSC };

// Option and property types without codes.
enum class TnfFormatoGravacao { fgXML, fgTXT };
enum class TnfTagAssinatura { taSempre, taNunca, taSomenteSeAssinada, taSomenteParaNaoAssinada };
enum class TForcarGeracaoTag { fgtNunca, fgtSomenteProducao, fgtSomenteHomologacao, fgtSempre };
enum class TnfPercentualTributos { ptValorProdutos, ptValorNF, ptPersonalizado };
enum class TnfTamanhoPapel { tpA4, tpA4_2vias, tpA5 };
enum class TPosRecibo { prCabecalho, prRodape, prEsquerda };
enum class TImprimirUnidQtdeValor { iuComercial, iuTributavel, iuComercialETributavel };
enum class TDetFormato { tdetInteger, tdetMascara };
enum class TnfTipoCampo {
  tcStr, tcInt, tcDat, tcDatHor, tcEsp, tcDe2, tcDe3, tcDe4, tcDe10, tcHor, tcDe6, tcDatCFe, tcHorCFe, tcDatVcto,
  tcDatHorCFe, tcBoolStr, tcStrOrig, tcNumStr
};

QString TipoAmbienteToStr(TnfTipoAmbiente valor);
TnfTipoAmbiente StrToTipoAmbiente(bool& ok, QStringView texto);
QString TipoEmissaoToStr(TnfTipoEmissao valor);
TnfTipoEmissao StrToTipoEmissao(bool& ok, QStringView texto);
QString TipoImpressaoToStr(TnfTipoImpressao valor);
TnfTipoImpressao StrToTipoImpressao(bool& ok, QStringView texto);
QString ProcessoEmissaoToStr(TnfProcessoEmissao valor);
TnfProcessoEmissao StrToProcessoEmissao(bool& ok, QStringView texto);
QString IndicadorPagamentoToStr(TnfIndicadorPagamento valor);
TnfIndicadorPagamento StrToIndicadorPagamento(bool& ok, QStringView texto);
QString TipoNFeToStr(TnfTipoNFe valor);
TnfTipoNFe StrToTipoNFe(bool& ok, QStringView texto);
QString DestinoOperacaoToStr(TnfDestinoOperacao valor);
TnfDestinoOperacao StrToDestinoOperacao(bool& ok, QStringView texto);
QString ConsumidorFinalToStr(TnfConsumidorFinal valor);
TnfConsumidorFinal StrToConsumidorFinal(bool& ok, QStringView texto);
QString PresencaCompradorToStr(TnfPresencaComprador valor);
TnfPresencaComprador StrToPresencaComprador(bool& ok, QStringView texto);
QString IndIEDestToStr(TnfindIEDest valor);
TnfindIEDest StrToIndIEDest(bool& ok, QStringView texto);
QString IndicadorTotalToStr(TnfIndicadorTotal valor);
TnfIndicadorTotal StrToIndicadorTotal(bool& ok, QStringView texto);
QString ECFModRefToStr(TnfECFModRef valor);
TnfECFModRef StrToECFModRef(bool& ok, QStringView texto);
QString FormaPagamentoToStr(TnfFormaPagamento valor);
TnfFormaPagamento StrToFormaPagamento(bool& ok, QStringView texto);
QString BandeiraCartaoToStr(TnfBandeiraCartao valor);
TnfBandeiraCartao StrToBandeiraCartao(bool& ok, QStringView texto);
QString TpIntegraToStr(TtpIntegra valor);
TtpIntegra StrToTpIntegra(bool& ok, QStringView texto);
QString TipoViaTranspToStr(TnfTipoViaTransp valor);
TnfTipoViaTransp StrToTipoViaTransp(bool& ok, QStringView texto);
QString TipoIntermedioToStr(TnfTipoIntermedio valor);
TnfTipoIntermedio StrToTipoIntermedio(bool& ok, QStringView texto);
QString IndicadorProcessoToStr(TnfIndicadorProcesso valor);
TnfIndicadorProcesso StrToIndicadorProcesso(bool& ok, QStringView texto);
QString IndOperacaoToStr(TnfIndOperacao valor);
TnfIndOperacao StrToIndOperacao(bool& ok, QStringView texto);

// Printable texts for the printed documents; the empty text outside the table.
QString FormaPagamentoToDescricao(TnfFormaPagamento valor);
QString BandeiraCartaoToDescricao(TnfBandeiraCartao valor);
QString IndicadorProcessoToDescricao(TnfIndicadorProcesso valor);
