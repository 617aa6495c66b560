#include "nfe/model/enumerados_nfe.h"

#include "nfe/model/conversao.h"

namespace {
using Ver = TnfVersaoDF;
constexpr ParCodigo<Ver> TabVersaoDF[] = {
    {"2.00", Ver::ve200}, {"3.00", Ver::ve300}, {"3.10", Ver::ve310}, {"4.00", Ver::ve400}};

using Mod = TnfModeloDF;
constexpr ParCodigo<Mod> TabModeloDF[] = {{"55", Mod::moNFe}, {"65", Mod::moNFCe}};

using Fnl = TnfFinalidadeNFe;
constexpr ParCodigo<Fnl> TabFinalidadeNFe[] = {
    {"1", Fnl::fnNormal}, {"2", Fnl::fnComplementar}, {"3", Fnl::fnAjuste}, {"4", Fnl::fnDevolucao}};

using Qr = TnfVersaoQrCode;
constexpr ParCodigo<Qr> TabVersaoQrCode[] = {{"0", Qr::veqr000}, {"1", Qr::veqr100}, {"2", Qr::veqr200}};

using TOp = TnfTipoOperacao;
constexpr ParCodigo<TOp> TabTipoOperacao[] = {{"1", TOp::toVendaConcessionaria},
                                              {"2", TOp::toFaturamentoDireto},
                                              {"3", TOp::toVendaDireta},
                                              {"0", TOp::toOutros}};
constexpr ParCodigo<TOp> DescTipoOperacao[] = {{"1-VENDA CONCESSIONÁRIA", TOp::toVendaConcessionaria},
                                               {"2-FAT. DIRETO CONS. FINAL", TOp::toFaturamentoDireto},
                                               {"3-VENDA DIRETA", TOp::toVendaDireta},
                                               {"0-OUTROS", TOp::toOutros}};

using Cnd = TnfCondicaoVeiculo;
constexpr ParCodigo<Cnd> TabCondicaoVeiculo[] = {
    {"1", Cnd::cvAcabado}, {"2", Cnd::cvInacabado}, {"3", Cnd::cvSemiAcabado}};
constexpr ParCodigo<Cnd> DescCondicaoVeiculo[] = {
    {"1-ACABADO", Cnd::cvAcabado}, {"2-INACABADO", Cnd::cvInacabado}, {"3-SEMI-ACABADO", Cnd::cvSemiAcabado}};

using Arm = TnfTipoArma;
constexpr ParCodigo<Arm> TabTipoArma[] = {{"0", Arm::taUsoPermitido}, {"1", Arm::taUsoRestrito}};
constexpr ParCodigo<Arm> DescTipoArma[] = {{"0-USO PERMITIDO", Arm::taUsoPermitido},
                                           {"1-USO RESTRITO", Arm::taUsoRestrito}};

using Esc = TnfIndEscala;
constexpr ParCodigo<Esc> TabIndEscala[] = {{"S", Esc::ieRelevante}, {"N", Esc::ieNaoRelevante}, {"", Esc::ieNenhum}};

using Frt = TnfModalidadeFrete;
constexpr ParCodigo<Frt> TabModalidadeFrete[] = {
    {"0", Frt::mfContaEmitente},    {"1", Frt::mfContaDestinatario},   {"2", Frt::mfContaTerceiros},
    {"3", Frt::mfProprioRemetente}, {"4", Frt::mfProprioDestinatario}, {"9", Frt::mfSemFrete}};
constexpr ParCodigo<Frt> DescFreteAntigo[] = {
    {"0 - EMITENTE", Frt::mfContaEmitente},       {"1 - DEST/REM", Frt::mfContaDestinatario},
    {"2 - TERCEIROS", Frt::mfContaTerceiros},     {"3 - PROP/REMT", Frt::mfProprioRemetente},
    {"4 - PROP/DEST", Frt::mfProprioDestinatario}, {"9 - SEM FRETE", Frt::mfSemFrete}};
constexpr ParCodigo<Frt> DescFrete400[] = {
    {"0 - REMETENTE", Frt::mfContaEmitente},      {"1 - DESTINATARIO", Frt::mfContaDestinatario},
    {"2 - TERCEIROS", Frt::mfContaTerceiros},     {"3 - PROP/REMT", Frt::mfProprioRemetente},
    {"4 - PROP/DEST", Frt::mfProprioDestinatario}, {"9 - SEM FRETE", Frt::mfSemFrete}};

using Lay = TLayOut;
constexpr ParCodigo<Lay> TabServicos[] = {{"NfeRecepcao", Lay::LayNfeRecepcao},
                                          {"NfeRetRecepcao", Lay::LayNfeRetRecepcao},
                                          {"NfeCancelamento", Lay::LayNfeCancelamento},
                                          {"NfeInutilizacao", Lay::LayNfeInutilizacao},
                                          {"NfeConsultaProtocolo", Lay::LayNfeConsulta},
                                          {"NfeStatusServico", Lay::LayNfeStatusServico},
                                          {"NfeConsultaCadastro", Lay::LayNfeCadastro},
                                          {"RecepcaoEvento", Lay::LayNFeCCe},
                                          {"RecepcaoEvento", Lay::LayNFeEvento},
                                          {"RecepcaoEvento", Lay::LayNFeEventoAN},
                                          {"NfeConsultaDest", Lay::LayNFeConsNFeDest},
                                          {"NfeDownloadNF", Lay::LayNFeDownloadNFe},
                                          {"NfeAutorizacao", Lay::LayNfeAutorizacao},
                                          {"NfeRetAutorizacao", Lay::LayNfeRetAutorizacao},
                                          {"AdministrarCSCNFCe", Lay::LayAdministrarCSCNFCe},
                                          {"NFeDistribuicaoDFe", Lay::LayDistDFeInt},
                                          {"EventoEPEC", Lay::LayNFCeEPEC}};

// The schema of each layout, in TLayOut's declaration order.
using Sch = TSchemaNFe;
constexpr Sch SchemaDoLayout[] = {
    Sch::schNfe,        Sch::schconsReciNFe, Sch::schcancNFe,    Sch::schInutNFe,     Sch::schconsSitNFe,
    Sch::schconsStatServ, Sch::schconsCad,   Sch::schenvEvento,  Sch::schenvEvento,   Sch::schenvEvento,
    Sch::schconsNFeDest, Sch::schdownloadNFe, Sch::schNfe,       Sch::schretEnviNFe,  Sch::schadmCscNFCe,
    Sch::schdistDFeInt, Sch::scheventoEPEC};

// The names of TSchemaNFe's values, in declaration order.
constexpr const char* NomesSchemaNFe[] = {
    "schErro", "schNfe", "schcancNFe", "schInutNFe", "schEnvCCe", "schEnvEventoCancNFe", "schEnvConfRecebto",
    "schEnvEPEC", "schconsReciNFe", "schconsSitNFe", "schconsStatServ", "schconsCad", "schenvEvento",
    "schconsNFeDest", "schdownloadNFe", "schretEnviNFe", "schadmCscNFCe", "schdistDFeInt", "scheventoEPEC",
    "schCancSubst", "schPedProrrog1", "schPedProrrog2", "schCanPedProrrog1", "schCanPedProrrog2",
    "schManifDestConfirmacao", "schManifDestCiencia", "schManifDestDesconhecimento",
    "schManifDestOperNaoRealizada"};

constexpr ParCodigo<int> DescRestricao[] = {{"0-NÃO HÁ", 0},
                                            {"1-ALIENAÇÃO FIDUCIÁRIA", 1},
                                            {"2-RESERVA DE DOMICÍLIO", 2},
                                            {"3-RESERVA DE DOMÍNIO", 3},
                                            {"4-PENHOR DE VEÍCULOS", 4},
                                            {"9-OUTRAS", 9}};
constexpr ParCodigo<int> DescEspecie[] = {{"01-PASSAGEIRO", 1}, {"02-CARGA", 2},    {"03-MISTO", 3},
                                          {"04-CORRIDA", 4},    {"05-TRAÇÃO", 5},   {"06-ESPECIAL", 6},
                                          {"07-COLEÇÃO", 7}};
constexpr ParCodigo<int> DescTipoVeiculo[] = {
    {"01-BICICLETA", 1},          {"02-CICLOMOTOR", 2},        {"03-MOTONETA", 3},         {"04-MOTOCICLETA", 4},
    {"05-TRICICLO", 5},           {"06-AUTOMÓVEL", 6},         {"07-MICROONIBUS", 7},      {"08-ONIBUS", 8},
    {"09-BONDE", 9},              {"10-REBOQUE", 10},          {"11-SEMI-REBOQUE", 11},    {"12-CHARRETE", 12},
    {"13-CAMIONETA", 13},         {"14-CAMINHÃO", 14},         {"15-CARROÇA", 15},         {"16-CARRO DE MÃO", 16},
    {"17-CAMINHÃO TRATOR", 17},   {"18-TRATOR DE RODAS", 18},  {"19-TRATOR DE ESTEIRAS", 19},
    {"20-TRATOR MISTO", 20},      {"21-QUADRICICLO", 21},      {"22-CHASSI/PLATAFORMA", 22},
    {"23-CAMINHONETE", 23},       {"24-SIDE-CAR", 24},         {"25-UTILITÁRIO", 25},      {"26-MOTOR-CASA", 26}};
constexpr ParCodigo<int> DescCor[] = {
    {"01-AMARELO", 1}, {"02-AZUL", 2},   {"03-BEGE", 3},     {"04-BRANCA", 4},   {"05-CINZA", 5},
    {"06-DOURADA", 6}, {"07-GRENÁ", 7},  {"08-LARANJA", 8},  {"09-MARROM", 9},   {"10-PRATA", 10},
    {"11-PRETA", 11},  {"12-ROSA", 12},  {"13-ROXA", 13},    {"14-VERDE", 14},   {"15-VERMELHA", 15},
    {"16-FANTASIA", 16}};
constexpr ParCodigo<int> DescCombustivel[] = {
    {"01-ÁLCOOL", 1},           {"02-GASOLINA", 2},             {"03-DIESEL", 3},
    {"04-GASOGÊNIO", 4},        {"05-GÁS METANO", 5},           {"06-ELETRICO/F INTERNA", 6},
    {"07-ELETRICO/F EXTERNA", 7}, {"08-GASOLINA/GNC", 8},       {"09-ÁLCOOL/GNC", 9},
    {"10-DIESEL / GNC", 10},    {"11-VIDE CAMPO OBSERVAÇÃO", 11}, {"12-ÁLCOOL/GNV", 12},
    {"13-GASOLINA/GNV", 13},    {"14-DIESEL/GNV", 14},          {"15-GÁS NATURAL VEICULAR", 15},
    {"16-ÁLCOOL/GASOLINA", 16}, {"17-GASOLINA/ÁLCOOL/GNV", 17}, {"18-GASOLINA/ELÉTRICO", 18}};

// The description of a numbered detail, or the number's text followed at
// once by the "not defined" text.
template <std::size_t N>
QString DescricaoNumerada(int codigo, const ParCodigo<int> (&tabela)[N], const QString& semNumero,
                          const char* naoDefinido) {
  const QString texto = BuscarTextoPorEnumerado(codigo, tabela);
  return texto.isEmpty() ? semNumero + QString::fromUtf8(naoDefinido) : texto;
}

int NumeroDoCodigoVeiculo(const QString& codigo) {
  bool ok = false;
  const int n = codigo.toInt(&ok);
  return ok ? n : 0;
}
}  // namespace

QString VersaoDFToStr(TnfVersaoDF v) { return BuscarTextoPorEnumerado(v, TabVersaoDF); }

double VersaoDFParaNumero(TnfVersaoDF v) {
  switch (v) {
    case Ver::ve200: return 2.0;
    case Ver::ve300: return 3.0;
    case Ver::ve310: return 3.1;
    case Ver::ve400: return 4.0;
  }
  return 0;
}

TnfVersaoDF NumeroParaVersaoDF(bool& ok, double numero) {
  ok = true;
  if (numero < 3.00) return Ver::ve200;
  if (numero < 3.10) return Ver::ve300;
  if (numero < 4.00) return Ver::ve310;
  return Ver::ve400;
}

DEFINIR_CONVERSAO(ModeloDF, TnfModeloDF, TabModeloDF)
QString ModeloDFParaPrefixo(TnfModeloDF v) {
  return v == Mod::moNFCe ? QStringLiteral("NFCe") : QStringLiteral("NFe");
}
DEFINIR_CONVERSAO(FinalidadeNFe, TnfFinalidadeNFe, TabFinalidadeNFe)
QString VersaoQrCodeToStr(TnfVersaoQrCode v) { return BuscarTextoPorEnumerado(v, TabVersaoQrCode); }
double VersaoQrCodeParaNumero(TnfVersaoQrCode v) {
  if (v == Qr::veqr100) return 1;
  if (v == Qr::veqr200) return 2;
  return 0;
}
DEFINIR_CONVERSAO(TipoOperacao, TnfTipoOperacao, TabTipoOperacao)
DEFINIR_CONVERSAO(CondicaoVeiculo, TnfCondicaoVeiculo, TabCondicaoVeiculo)
DEFINIR_CONVERSAO(TipoArma, TnfTipoArma, TabTipoArma)
DEFINIR_CONVERSAO(IndEscala, TnfIndEscala, TabIndEscala)
DEFINIR_CONVERSAO(ModalidadeFrete, TnfModalidadeFrete, TabModalidadeFrete)

QString LayOutParaServico(TLayOut v) { return BuscarTextoPorEnumerado(v, TabServicos); }
TLayOut ServicoParaLayOut(bool& ok, QStringView servico) { return BuscarEnumeradoPorTexto(ok, servico, TabServicos); }
TSchemaNFe LayOutParaSchema(TLayOut v) {
  const auto i = static_cast<std::size_t>(v);
  return i < std::size(SchemaDoLayout) ? SchemaDoLayout[i] : Sch::schErro;
}
QString SchemaNFeToStr(TSchemaNFe v) {
  const auto i = static_cast<std::size_t>(v);
  return i < std::size(NomesSchemaNFe) ? QString::fromLatin1(NomesSchemaNFe[i] + 3) : QString();
}

QString TipoOperacaoToDescricao(TnfTipoOperacao v) { return BuscarTextoPorEnumerado(v, DescTipoOperacao); }
QString CondicaoVeiculoToDescricao(TnfCondicaoVeiculo v) { return BuscarTextoPorEnumerado(v, DescCondicaoVeiculo); }
QString TipoArmaToDescricao(TnfTipoArma v) { return BuscarTextoPorEnumerado(v, DescTipoArma); }
QString ModalidadeFreteToDescricao(TnfModalidadeFrete v, TnfVersaoDF versao) {
  return versao == Ver::ve400 ? BuscarTextoPorEnumerado(v, DescFrete400) : BuscarTextoPorEnumerado(v, DescFreteAntigo);
}
QString RestricaoVeiculoToDescricao(int codigo) {
  return DescricaoNumerada(codigo, DescRestricao, QString::number(codigo), "NÃO DEFINIDO");
}
QString EspecieVeiculoToDescricao(int codigo) {
  return DescricaoNumerada(codigo, DescEspecie, QString::number(codigo), "NÃO DEFINIDA");
}
QString TipoVeiculoToDescricao(int codigo) {
  return DescricaoNumerada(codigo, DescTipoVeiculo, QString::number(codigo), "NÃO DEFINIDO");
}
QString CorVeiculoToDescricao(const QString& codigo) {
  return DescricaoNumerada(NumeroDoCodigoVeiculo(codigo), DescCor, codigo, "NÃO DEFINIDA");
}
QString CombustivelToDescricao(const QString& codigo) {
  return DescricaoNumerada(NumeroDoCodigoVeiculo(codigo), DescCombustivel, codigo, "NÃO DEFINIDO");
}
QString VINToDescricao(const QString& condicao) {
  if (condicao == u"R") return QStringLiteral("R-REMARCADO");
  if (condicao == u"N") return QStringLiteral("N-NORMAL");
  return QStringLiteral("NÃO DEFINIDA");
}
