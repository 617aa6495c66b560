#include "nfe/model/enumerados.h"

#include "nfe/model/conversao.h"

namespace {
using Amb = TnfTipoAmbiente;
constexpr ParCodigo<Amb> TabTipoAmbiente[] = {{"1", Amb::taProducao}, {"2", Amb::taHomologacao}};

using Emi = TnfTipoEmissao;
constexpr ParCodigo<Emi> TabTipoEmissao[] = {
    {"1", Emi::teNormal}, {"2", Emi::teContingencia}, {"3", Emi::teSCAN},  {"4", Emi::teDPEC},    {"5", Emi::teFSDA},
    {"6", Emi::teSVCAN},  {"7", Emi::teSVCRS},        {"8", Emi::teSVCSP}, {"9", Emi::teOffLine}};

using Imp = TnfTipoImpressao;
constexpr ParCodigo<Imp> TabTipoImpressao[] = {{"0", Imp::tiSemGeracao},   {"1", Imp::tiRetrato},
                                               {"2", Imp::tiPaisagem},     {"3", Imp::tiSimplificado},
                                               {"4", Imp::tiNFCe},         {"5", Imp::tiMsgEletronica}};

using Pro = TnfProcessoEmissao;
constexpr ParCodigo<Pro> TabProcessoEmissao[] = {{"0", Pro::peAplicativoContribuinte},
                                                 {"1", Pro::peAvulsaFisco},
                                                 {"2", Pro::peAvulsaContribuinte},
                                                 {"3", Pro::peContribuinteAplicativoFisco}};

using Pag = TnfIndicadorPagamento;
constexpr ParCodigo<Pag> TabIndicadorPagamento[] = {
    {"0", Pag::ipVista}, {"1", Pag::ipPrazo}, {"2", Pag::ipOutras}, {"", Pag::ipNenhum}};

constexpr ParCodigo<TnfTipoNFe> TabTipoNFe[] = {{"0", TnfTipoNFe::tnEntrada}, {"1", TnfTipoNFe::tnSaida}};

using Des = TnfDestinoOperacao;
constexpr ParCodigo<Des> TabDestinoOperacao[] = {
    {"1", Des::doInterna}, {"2", Des::doInterestadual}, {"3", Des::doExterior}};

using Fin = TnfConsumidorFinal;
constexpr ParCodigo<Fin> TabConsumidorFinal[] = {{"0", Fin::cfNao}, {"1", Fin::cfConsumidorFinal}};

using Pre = TnfPresencaComprador;
constexpr ParCodigo<Pre> TabPresencaComprador[] = {
    {"0", Pre::pcNao},           {"1", Pre::pcPresencial},       {"2", Pre::pcInternet},
    {"3", Pre::pcTeleatendimento}, {"4", Pre::pcEntregaDomicilio}, {"5", Pre::pcPresencialForaEstabelecimento},
    {"9", Pre::pcOutros}};

using Ie = TnfindIEDest;
constexpr ParCodigo<Ie> TabIndIEDest[] = {
    {"1", Ie::inContribuinte}, {"2", Ie::inIsento}, {"9", Ie::inNaoContribuinte}};

// The first pair is not the enumeration's first value: a text that is no
// code reads as "does not add to the total".
using Tot = TnfIndicadorTotal;
constexpr ParCodigo<Tot> TabIndicadorTotal[] = {{"0", Tot::itNaoSomaTotalNFe}, {"1", Tot::itSomaTotalNFe}};

using Ecf = TnfECFModRef;
constexpr ParCodigo<Ecf> TabECFModRef[] = {
    {"", Ecf::ECFModRefVazio}, {"2B", Ecf::ECFModRef2B}, {"2C", Ecf::ECFModRef2C}, {"2D", Ecf::ECFModRef2D}};

using FPg = TnfFormaPagamento;
constexpr ParCodigo<FPg> TabFormaPagamento[] = {
    {"01", FPg::fpDinheiro},        {"02", FPg::fpCheque},           {"03", FPg::fpCartaoCredito},
    {"04", FPg::fpCartaoDebito},    {"05", FPg::fpCreditoLoja},      {"10", FPg::fpValeAlimentacao},
    {"11", FPg::fpValeRefeicao},    {"12", FPg::fpValePresente},     {"13", FPg::fpValeCombustivel},
    {"14", FPg::fpDuplicataMercantil}, {"15", FPg::fpBoletoBancario}, {"90", FPg::fpSemPagamento},
    {"99", FPg::fpOutro}};
constexpr ParCodigo<FPg> DescFormaPagamento[] = {
    {"Dinheiro", FPg::fpDinheiro},
    {"Cheque", FPg::fpCheque},
    {"Cartão de Crédito", FPg::fpCartaoCredito},
    {"Cartão de Débito", FPg::fpCartaoDebito},
    {"Crédito Loja", FPg::fpCreditoLoja},
    {"Vale Alimentação", FPg::fpValeAlimentacao},
    {"Vale Refeição", FPg::fpValeRefeicao},
    {"Vale Presente", FPg::fpValePresente},
    {"Vale Combustível", FPg::fpValeCombustivel},
    {"Duplicata Mercantil", FPg::fpDuplicataMercantil},
    {"Boleto Bancário", FPg::fpBoletoBancario},
    {"Sem Pagamento", FPg::fpSemPagamento},
    {"Outro", FPg::fpOutro}};

using Ban = TnfBandeiraCartao;
constexpr ParCodigo<Ban> TabBandeiraCartao[] = {
    {"01", Ban::bcVisa},       {"02", Ban::bcMasterCard}, {"03", Ban::bcAmericanExpress}, {"04", Ban::bcSorocred},
    {"05", Ban::bcDinersClub}, {"06", Ban::bcElo},        {"07", Ban::bcHipercard},       {"08", Ban::bcAura},
    {"09", Ban::bcCabal},      {"99", Ban::bcOutros}};
constexpr ParCodigo<Ban> DescBandeiraCartao[] = {
    {"Visa", Ban::bcVisa},           {"MasterCard", Ban::bcMasterCard}, {"AmericanExpress", Ban::bcAmericanExpress},
    {"Sorocred", Ban::bcSorocred},   {"Diners Club", Ban::bcDinersClub}, {"Elo", Ban::bcElo},
    {"Hipercard", Ban::bcHipercard}, {"Aura", Ban::bcAura},             {"Cabal", Ban::bcCabal},
    {"Outros", Ban::bcOutros}};

using Itg = TtpIntegra;
constexpr ParCodigo<Itg> TabTpIntegra[] = {
    {"", Itg::tiNaoInformado}, {"1", Itg::tiPagIntegrado}, {"2", Itg::tiPagNaoIntegrado}};

using Via = TnfTipoViaTransp;
constexpr ParCodigo<Via> TabTipoViaTransp[] = {
    {"1", Via::tvMaritima},     {"2", Via::tvFluvial},   {"3", Via::tvLacustre},  {"4", Via::tvAerea},
    {"5", Via::tvPostal},       {"6", Via::tvFerroviaria}, {"7", Via::tvRodoviaria}, {"8", Via::tvConduto},
    {"9", Via::tvMeiosProprios}, {"10", Via::tvEntradaSaidaFicta}, {"11", Via::tvCourier}, {"12", Via::tvHandcarry}};

using Itm = TnfTipoIntermedio;
constexpr ParCodigo<Itm> TabTipoIntermedio[] = {
    {"1", Itm::tiContaPropria}, {"2", Itm::tiContaOrdem}, {"3", Itm::tiEncomenda}};

using Prc = TnfIndicadorProcesso;
constexpr ParCodigo<Prc> TabIndicadorProcesso[] = {{"0", Prc::ipSEFAZ},
                                                   {"1", Prc::ipJusticaFederal},
                                                   {"2", Prc::ipJusticaEstadual},
                                                   {"3", Prc::ipSecexRFB},
                                                   {"9", Prc::ipOutros}};
constexpr ParCodigo<Prc> DescIndicadorProcesso[] = {{"SEFAZ", Prc::ipSEFAZ},
                                                    {"JUSTIÇA FEDERAL", Prc::ipJusticaFederal},
                                                    {"JUSTIÇA ESTADUAL", Prc::ipJusticaEstadual},
                                                    {"SECEX / RFB", Prc::ipSecexRFB},
                                                    {"OUTROS", Prc::ipOutros}};

using Op = TnfIndOperacao;
constexpr ParCodigo<Op> TabIndOperacao[] = {{"1", Op::ioConsultaCSC}, {"2", Op::ioNovoCSC}, {"3", Op::ioRevogaCSC}};
}  // namespace

DEFINIR_CONVERSAO(TipoAmbiente, TnfTipoAmbiente, TabTipoAmbiente)
DEFINIR_CONVERSAO(TipoEmissao, TnfTipoEmissao, TabTipoEmissao)
DEFINIR_CONVERSAO(TipoImpressao, TnfTipoImpressao, TabTipoImpressao)
DEFINIR_CONVERSAO(ProcessoEmissao, TnfProcessoEmissao, TabProcessoEmissao)
DEFINIR_CONVERSAO(IndicadorPagamento, TnfIndicadorPagamento, TabIndicadorPagamento)
DEFINIR_CONVERSAO(TipoNFe, TnfTipoNFe, TabTipoNFe)
DEFINIR_CONVERSAO(DestinoOperacao, TnfDestinoOperacao, TabDestinoOperacao)
DEFINIR_CONVERSAO(ConsumidorFinal, TnfConsumidorFinal, TabConsumidorFinal)
DEFINIR_CONVERSAO(PresencaComprador, TnfPresencaComprador, TabPresencaComprador)
DEFINIR_CONVERSAO(IndIEDest, TnfindIEDest, TabIndIEDest)
DEFINIR_CONVERSAO(IndicadorTotal, TnfIndicadorTotal, TabIndicadorTotal)
DEFINIR_CONVERSAO(ECFModRef, TnfECFModRef, TabECFModRef)
DEFINIR_CONVERSAO(FormaPagamento, TnfFormaPagamento, TabFormaPagamento)
DEFINIR_CONVERSAO(BandeiraCartao, TnfBandeiraCartao, TabBandeiraCartao)
DEFINIR_CONVERSAO(TpIntegra, TtpIntegra, TabTpIntegra)
DEFINIR_CONVERSAO(TipoViaTransp, TnfTipoViaTransp, TabTipoViaTransp)
DEFINIR_CONVERSAO(TipoIntermedio, TnfTipoIntermedio, TabTipoIntermedio)
DEFINIR_CONVERSAO(IndicadorProcesso, TnfIndicadorProcesso, TabIndicadorProcesso)
DEFINIR_CONVERSAO(IndOperacao, TnfIndOperacao, TabIndOperacao)

QString FormaPagamentoToDescricao(TnfFormaPagamento v) { return BuscarTextoPorEnumerado(v, DescFormaPagamento); }
QString BandeiraCartaoToDescricao(TnfBandeiraCartao v) { return BuscarTextoPorEnumerado(v, DescBandeiraCartao); }
QString IndicadorProcessoToDescricao(TnfIndicadorProcesso v) {
  return BuscarTextoPorEnumerado(v, DescIndicadorProcesso);
}
