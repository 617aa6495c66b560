#include "nfe/model/enumerados_impostos.h"

#include <array>

#include "nfe/model/conversao.h"

namespace {
using Ori = TnfOrigemMercadoria;
constexpr ParCodigo<Ori> TabOrigemMercadoria[] = {
    {"0", Ori::oeNacional},
    {"1", Ori::oeEstrangeiraImportacaoDireta},
    {"2", Ori::oeEstrangeiraAdquiridaBrasil},
    {"3", Ori::oeNacionalConteudoImportacaoSuperior40},
    {"4", Ori::oeNacionalProcessosBasicos},
    {"5", Ori::oeNacionalConteudoImportacaoInferiorIgual40},
    {"6", Ori::oeEstrangeiraImportacaoDiretaSemSimilar},
    {"7", Ori::oeEstrangeiraAdquiridaBrasilSemSimilar},
    {"8", Ori::oeNacionalConteudoImportacaoSuperior70}};

using MBc = TnfDeterminacaoBaseIcms;
constexpr ParCodigo<MBc> TabDeterminacaoBaseIcms[] = {{"0", MBc::dbiMargemValorAgregado},
                                                      {"1", MBc::dbiPauta},
                                                      {"2", MBc::dbiPrecoTabelado},
                                                      {"3", MBc::dbiValorOperacao},
                                                      {"", MBc::dbiNenhum}};

using MSt = TnfDeterminacaoBaseIcmsST;
constexpr ParCodigo<MSt> TabDeterminacaoBaseIcmsST[] = {
    {"0", MSt::dbisPrecoTabelado}, {"1", MSt::dbisListaNegativa},       {"2", MSt::dbisListaPositiva},
    {"3", MSt::dbisListaNeutra},   {"4", MSt::dbisMargemValorAgregado}, {"5", MSt::dbisPauta}};

using Mot = TnfMotivoDesoneracaoICMS;
constexpr ParCodigo<Mot> TabMotivoDesoneracao[] = {
    {"1", Mot::mdiTaxi},
    {"2", Mot::mdiDeficienteFisico},
    {"3", Mot::mdiProdutorAgropecuario},
    {"4", Mot::mdiFrotistaLocadora},
    {"5", Mot::mdiDiplomaticoConsular},
    {"6", Mot::mdiAmazoniaLivreComercio},
    {"7", Mot::mdiSuframa},
    {"8", Mot::mdiVendaOrgaosPublicos},
    {"9", Mot::mdiOutros},
    {"10", Mot::mdiDeficienteCondutor},
    {"11", Mot::mdiDeficienteNaoCondutor},
    {"12", Mot::mdiOrgaoFomento},
    {"16", Mot::mdiOlimpiadaRio2016},
    {"90", Mot::mdiSolicitadoFisco}};

using Ipi = TnfCstIpi;
constexpr ParCodigo<Ipi> TabCstIpi[] = {
    {"00", Ipi::ipi00}, {"49", Ipi::ipi49}, {"50", Ipi::ipi50}, {"99", Ipi::ipi99}, {"01", Ipi::ipi01},
    {"02", Ipi::ipi02}, {"03", Ipi::ipi03}, {"04", Ipi::ipi04}, {"05", Ipi::ipi05}, {"51", Ipi::ipi51},
    {"52", Ipi::ipi52}, {"53", Ipi::ipi53}, {"54", Ipi::ipi54}, {"55", Ipi::ipi55}};

// PIS and COFINS share their codes, in the order of both enumerations.
constexpr const char* CodigosPisCofins[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50",
                                            "51", "52", "53", "54", "55", "56", "60", "61", "62", "63", "64",
                                            "65", "66", "67", "70", "71", "72", "73", "74", "75", "98", "99"};
constexpr std::size_t QtdPisCofins = std::size(CodigosPisCofins);

template <typename E>
constexpr std::array<ParCodigo<E>, QtdPisCofins> TabelaPisCofins() {
  std::array<ParCodigo<E>, QtdPisCofins> t{};
  for (std::size_t i = 0; i < QtdPisCofins; ++i) t[i] = {CodigosPisCofins[i], static_cast<E>(i)};
  return t;
}
constexpr auto TabCstPis = TabelaPisCofins<TnfCstPis>();
constexpr auto TabCstCofins = TabelaPisCofins<TnfCstCofins>();

// An empty regime reads as the normal regime; written, it is "3".
using Crt = TnfCRT;
constexpr ParCodigo<Crt> TabCRT[] = {{"", Crt::crtRegimeNormal},
                                     {"1", Crt::crtSimplesNacional},
                                     {"2", Crt::crtSimplesExcessoReceita},
                                     {"3", Crt::crtRegimeNormal}};

using Sit = TnfISSQNcSitTrib;
constexpr ParCodigo<Sit> TabISSQNcSitTrib[] = {{"", Sit::ISSQNcSitTribVazio},
                                               {"N", Sit::ISSQNcSitTribNORMAL},
                                               {"R", Sit::ISSQNcSitTribRETIDA},
                                               {"S", Sit::ISSQNcSitTribSUBSTITUTA},
                                               {"I", Sit::ISSQNcSitTribISENTA}};

using Iss = TnfindISS;
constexpr ParCodigo<Iss> TabIndISS[] = {
    {"1", Iss::iiExigivel},  {"2", Iss::iiNaoIncidencia}, {"3", Iss::iiIsencao},
    {"4", Iss::iiExportacao}, {"5", Iss::iiImunidade},     {"6", Iss::iiExigSuspDecisaoJudicial},
    {"7", Iss::iiExigSuspProcessoAdm}};

using Inc = TnfindIncentivo;
constexpr ParCodigo<Inc> TabIndIncentivo[] = {{"1", Inc::iiSim}, {"2", Inc::iiNao}};

// RTISSNenhum is the last value but the first pair (the fallback).
using Reg = TnfRegTribISSQN;
constexpr ParCodigo<Reg> TabRegTribISSQN[] = {
    {"0", Reg::RTISSNenhum},      {"1", Reg::RTISSMicroempresaMunicipal}, {"2", Reg::RTISSEstimativa},
    {"3", Reg::RTISSSociedadeProfissionais}, {"4", Reg::RTISSCooperativa}, {"5", Reg::RTISSMEI},
    {"6", Reg::RTISSMEEPP}};

using Cst = TnfCSTIcms;
constexpr ParCodigo<Cst> CstIcmsEscrita[] = {
    {"", Cst::cstVazio},        {"00", Cst::cst00},         {"10", Cst::cst10},     {"20", Cst::cst20},
    {"30", Cst::cst30},         {"40", Cst::cst40},         {"41", Cst::cst41},     {"45", Cst::cst45},
    {"50", Cst::cst50},         {"51", Cst::cst51},         {"60", Cst::cst60},     {"70", Cst::cst70},
    {"80", Cst::cst80},         {"81", Cst::cst81},         {"90", Cst::cst90},     {"90", Cst::cstICMSOutraUF},
    {"SN", Cst::cstICMSSN},     {"10", Cst::cstPart10},     {"90", Cst::cstPart90}, {"41", Cst::cstRep41},
    {"60", Cst::cstRep60}};
constexpr ParCodigo<Cst> CstIcmsLeitura[] = {
    {"00", Cst::cst00},          {"10", Cst::cst10},          {"20", Cst::cst20},        {"30", Cst::cst30},
    {"40", Cst::cst40},          {"41", Cst::cst41},          {"45", Cst::cst45},        {"50", Cst::cst50},
    {"51", Cst::cst51},          {"60", Cst::cst60},          {"70", Cst::cst70},        {"80", Cst::cst80},
    {"81", Cst::cst81},          {"90", Cst::cst90},          {"91", Cst::cstICMSOutraUF}, {"SN", Cst::cstICMSSN},
    {"10part", Cst::cstPart10}, {"90part", Cst::cstPart90}, {"41rep", Cst::cstRep41},  {"60rep", Cst::cstRep60}};
constexpr ParCodigo<Cst> CstIcmsGrupo[] = {
    {"02", Cst::cst00},     {"03", Cst::cst10},      {"04", Cst::cst20},     {"05", Cst::cst30},
    {"06", Cst::cst40},     {"06", Cst::cst41},      {"06", Cst::cst50},     {"07", Cst::cst51},
    {"08", Cst::cst60},     {"09", Cst::cst70},      {"10", Cst::cst80},     {"11", Cst::cst81},
    {"12", Cst::cst90},     {"10a", Cst::cstPart10}, {"10a", Cst::cstPart90}, {"10b", Cst::cstRep41},
    {"10b", Cst::cstRep60}};

using Sn = TnfCSOSNIcms;
constexpr ParCodigo<Sn> CsosnEscrita[] = {
    {"0", Sn::csosnVazio},  {"101", Sn::csosn101}, {"102", Sn::csosn102}, {"103", Sn::csosn103},
    {"201", Sn::csosn201},  {"202", Sn::csosn202}, {"203", Sn::csosn203}, {"300", Sn::csosn300},
    {"400", Sn::csosn400},  {"500", Sn::csosn500}, {"900", Sn::csosn900}};
constexpr ParCodigo<Sn> CsosnLeitura[] = {
    {"", Sn::csosnVazio},  {"101", Sn::csosn101}, {"102", Sn::csosn102}, {"103", Sn::csosn103},
    {"201", Sn::csosn201}, {"202", Sn::csosn202}, {"203", Sn::csosn203}, {"300", Sn::csosn300},
    {"400", Sn::csosn400}, {"500", Sn::csosn500}, {"900", Sn::csosn900}};
// The groups: 101, 201, 500 and 900 each have their own; 202 and 203 share
// one; 102, 103, 300 and 400 share one.
constexpr ParCodigo<Sn> CsosnSufixo[] = {
    {"101", Sn::csosn101}, {"102", Sn::csosn102}, {"102", Sn::csosn103}, {"201", Sn::csosn201},
    {"202", Sn::csosn202}, {"202", Sn::csosn203}, {"102", Sn::csosn300}, {"102", Sn::csosn400},
    {"500", Sn::csosn500}, {"900", Sn::csosn900}};
constexpr ParCodigo<Sn> CsosnGrupo[] = {
    {"10c", Sn::csosn101}, {"10d", Sn::csosn102}, {"10d", Sn::csosn103}, {"10e", Sn::csosn201},
    {"10f", Sn::csosn202}, {"10f", Sn::csosn203}, {"10d", Sn::csosn300}, {"10d", Sn::csosn400},
    {"10g", Sn::csosn500}, {"10h", Sn::csosn900}};

template <typename E>
std::span<const ParCodigo<E>> TabelaImposto(const std::array<ParCodigo<E>, QtdPisCofins>& t) {
  return std::span<const ParCodigo<E>>(t);
}
}  // namespace

DEFINIR_CONVERSAO(OrigemMercadoria, TnfOrigemMercadoria, TabOrigemMercadoria)
DEFINIR_CONVERSAO(DeterminacaoBaseIcms, TnfDeterminacaoBaseIcms, TabDeterminacaoBaseIcms)
DEFINIR_CONVERSAO(DeterminacaoBaseIcmsST, TnfDeterminacaoBaseIcmsST, TabDeterminacaoBaseIcmsST)
DEFINIR_CONVERSAO(MotivoDesoneracaoICMS, TnfMotivoDesoneracaoICMS, TabMotivoDesoneracao)
DEFINIR_CONVERSAO(CstIpi, TnfCstIpi, TabCstIpi)
DEFINIR_CONVERSAO(CstPis, TnfCstPis, TabelaImposto(TabCstPis))
DEFINIR_CONVERSAO(CstCofins, TnfCstCofins, TabelaImposto(TabCstCofins))
DEFINIR_CONVERSAO(CRT, TnfCRT, TabCRT)
DEFINIR_CONVERSAO(ISSQNcSitTrib, TnfISSQNcSitTrib, TabISSQNcSitTrib)
DEFINIR_CONVERSAO(IndISS, TnfindISS, TabIndISS)
DEFINIR_CONVERSAO(IndIncentivo, TnfindIncentivo, TabIndIncentivo)
DEFINIR_CONVERSAO(RegTribISSQN, TnfRegTribISSQN, TabRegTribISSQN)

QString CSTIcmsToStr(TnfCSTIcms v) { return BuscarTextoPorEnumerado(v, CstIcmsEscrita); }
TnfCSTIcms StrToCSTIcms(bool& ok, QStringView s) { return BuscarEnumeradoPorTexto(ok, s, CstIcmsLeitura); }
QString CSTIcmsToCodigoGrupo(TnfCSTIcms v) { return BuscarTextoPorEnumerado(v, CstIcmsGrupo); }

QString CSOSNIcmsToStr(TnfCSOSNIcms v) { return BuscarTextoPorEnumerado(v, CsosnEscrita); }
TnfCSOSNIcms StrToCSOSNIcms(bool& ok, QStringView s) { return BuscarEnumeradoPorTexto(ok, s, CsosnLeitura); }
QString CSOSNIcmsToSufixoGrupo(TnfCSOSNIcms v) { return BuscarTextoPorEnumerado(v, CsosnSufixo); }
QString CSOSNIcmsToCodigoGrupo(TnfCSOSNIcms v) { return BuscarTextoPorEnumerado(v, CsosnGrupo); }
