#include "nfe/model/eventos.h"

#include <QMutex>
#include <vector>

#include "foundation/erros.h"
#include "nfe/model/conversao.h"

namespace {
using Ev = TnfTpEvento;

// Code and literal of the events 0 to 54, in declaration order.
struct CodigoLiteralEvento {
  const char* codigo;
  const char* literal;
};
constexpr CodigoLiteralEvento CodigosEvento[] = {
    {"-99999", "NaoMapeado"},
    {"110110", "CCe"},
    {"110111", "Cancelamento"},
    {"210200", "ManifDestConfirmacao"},
    {"210210", "ManifDestCiencia"},
    {"210220", "ManifDestDesconhecimento"},
    {"210240", "ManifDestOperNaoRealizada"},
    {"110112", "Encerramento"},
    {"110113", "EPEC"},
    {"110114", "InclusaoCondutor"},
    {"110160", "MultiModal"},
    {"310620", "RegistroPassagem"},
    {"510620", "RegistroPassagemBRId"},
    {"110140", "EPECNFe"},
    {"610600", "RegistroCTe"},
    {"610501", "RegistroPassagemNFeCancelado"},
    {"610550", "RegistroPassagemNFeRFID"},
    {"610601", "CTeCancelado"},
    {"610611", "MDFeCancelado"},
    {"990900", "VistoriaSuframa"},
    {"111500", "PedProrrog1"},
    {"111501", "PedProrrog2"},
    {"111502", "CanPedProrrog1"},
    {"111503", "CanPedProrrog2"},
    {"411500", "EventoFiscoPP1"},
    {"411501", "EventoFiscoPP2"},
    {"411502", "EventoFiscoCPP1"},
    {"411503", "EventoFiscoCPP2"},
    {"610500", "RegistroPassagemNFe"},
    {"990910", "ConfInternalizacao"},
    {"000000", "CTeAutorizado"},
    {"610610", "MDFeAutorizado"},
    {"610110", "PrestDesacordo"},
    {"110170", "GTV"},
    {"310610", "MDFeAutorizado2"},
    {"110115", "NaoEmbarque"},
    {"310611", "MDFeCancelado2"},
    {"610614", "MDFeAutorizadoComCTe"},
    {"610510", "RegPasNfeProMDFe"},
    {"610514", "RegPasNfeProMDFeCte"},
    {"610554", "RegPasAutMDFeComCte"},
    {"610615", "CancelamentoMDFeAutComCTe"},
    {"790700", "AverbacaoExportacao"},
    {"240130", "AutCteComplementar"},
    {"240131", "CancCteComplementar"},
    {"240140", "CTeSubstituicao"},
    {"240150", "CTeAnulacao"},
    {"240160", "LiberacaoEPEC"},
    {"240170", "LiberacaoPrazoCanc"},
    {"440130", "AutorizadoRedespacho"},
    {"440140", "AutorizadoRedespIntermed"},
    {"440150", "AutorizadoSubcontratacao"},
    {"440160", "AutorizadoServMultimodal"},
    {"110112", "CancelamentoPorSubstituicao"},
    {"110116", "AlteracaoPoltrona"}};

const CodigoLiteralEvento* EventoNaTabela(TnfTpEvento v) {
  const auto i = static_cast<std::size_t>(v);
  return i < std::size(CodigosEvento) ? &CodigosEvento[i] : nullptr;
}

constexpr ParCodigo<Ev> EventosNFe[] = {
    {"-99999", Ev::teNaoMapeado},         {"110110", Ev::teCCe},
    {"110111", Ev::teCancelamento},       {"110112", Ev::teCancSubst},
    {"110140", Ev::teEPECNFe},            {"111500", Ev::tePedProrrog1},
    {"111501", Ev::tePedProrrog2},        {"111502", Ev::teCanPedProrrog1},
    {"111503", Ev::teCanPedProrrog2},     {"210200", Ev::teManifDestConfirmacao},
    {"210210", Ev::teManifDestCiencia},   {"210220", Ev::teManifDestDesconhecimento},
    {"210240", Ev::teManifDestOperNaoRealizada}};

using SchE = TSchemaNFe;
constexpr ParCodigo<SchE> SchemasEvento[] = {
    {"e110110", SchE::schEnvCCe},           {"e110111", SchE::schcancNFe},
    {"e110112", SchE::schCancSubst},        {"e110140", SchE::schEnvEPEC},
    {"e111500", SchE::schPedProrrog1},      {"e111501", SchE::schPedProrrog2},
    {"e111502", SchE::schCanPedProrrog1},   {"e111503", SchE::schCanPedProrrog2},
    {"e210200", SchE::schManifDestConfirmacao}, {"e210210", SchE::schManifDestCiencia},
    {"e210220", SchE::schManifDestDesconhecimento}, {"e210240", SchE::schManifDestOperNaoRealizada}};

using Aut = TnfTipoAutor;
constexpr ParCodigo<Aut> TabTipoAutor[] = {{"1", Aut::taEmpresaEmitente}, {"2", Aut::taEmpresaDestinataria},
                                           {"3", Aut::taEmpresa},         {"5", Aut::taFisco},
                                           {"6", Aut::taRFB},             {"9", Aut::taOutros}};

using Dfe = TSchemaDFe;
constexpr ParCodigo<Dfe> NomesSchemaDFe[] = {
    {"schresNFe", Dfe::schresNFe},         {"schresEvento", Dfe::schresEvento},
    {"schprocNFe", Dfe::schprocNFe},       {"schprocEventoNFe", Dfe::schprocEventoNFe},
    {"schresCTe", Dfe::schresCTe},         {"schprocCTe", Dfe::schprocCTe},
    {"schprocCTeOS", Dfe::schprocCTeOS},   {"schprocEventoCTe", Dfe::schprocEventoCTe},
    {"schresMDFe", Dfe::schresMDFe},       {"schprocMDFe", Dfe::schprocMDFe},
    {"schprocEventoMDFe", Dfe::schprocEventoMDFe}, {"schresBPe", Dfe::schresBPe},
    {"schprocBPe", Dfe::schprocBPe},       {"schprocEventoBPe", Dfe::schprocEventoBPe}};

using SitD = TSituacaoDFe;
constexpr ParCodigo<SitD> TabSituacaoDFe[] = {
    {"1", SitD::snAutorizado}, {"2", SitD::snDenegado}, {"3", SitD::snCancelado}, {"4", SitD::snEncerrado}};

using Mdl = TpcteModal;
constexpr ParCodigo<Mdl> TabModal[] = {{"01", Mdl::mdRodoviario}, {"02", Mdl::mdAereo},
                                       {"03", Mdl::mdAquaviario}, {"04", Mdl::mdFerroviario},
                                       {"05", Mdl::mdDutoviario}, {"06", Mdl::mdMultimodal}};

// Upper case of the letters a to z only.
QString MaiusculaAsciiEvento(const QString& texto) {
  QString r = texto;
  for (QChar& c : r)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
  return r;
}

// The registry: filled with the NF-e's reading on first use (a local static
// is initialised once, whichever thread comes first), then only grown.
struct RegistroEventos {
  QMutex trava;
  std::vector<TStrToTpEventoDFe> entradas;
  RegistroEventos() { entradas.push_back({StrToTpEventoNFe, QStringLiteral("NFE")}); }
};

RegistroEventos& Registro() {
  static RegistroEventos registro;
  return registro;
}
}  // namespace

QString TpEventoToStr(TnfTpEvento v) {
  const CodigoLiteralEvento* e = EventoNaTabela(v);
  return e ? QString::fromLatin1(e->codigo) : QString();
}

QString TpEventoToLiteral(TnfTpEvento v) {
  const CodigoLiteralEvento* e = EventoNaTabela(v);
  return e ? QString::fromLatin1(e->literal) : QString();
}

TnfTpEvento StrToTpEventoNFe(bool& ok, QStringView codigo) { return BuscarEnumeradoPorTexto(ok, codigo, EventosNFe); }

QString SchemaEventoParaTexto(TSchemaNFe schema) { return BuscarTextoPorEnumerado(schema, SchemasEvento); }

void StrToTpEventoDFeRegistrar(TStrToTpEvento funcao, const QString& nomeDFe) {
  const QString nome = MaiusculaAsciiEvento(nomeDFe);
  RegistroEventos& r = Registro();
  QMutexLocker trava(&r.trava);
  for (const TStrToTpEventoDFe& e : r.entradas)
    if (e.NomeDFe == nome) return;
  r.entradas.push_back({funcao, nome});
}

TnfTpEvento StrToTpEventoDFe(bool& ok, QStringView codigo, const QString& nomeDFe) {
  const QString nome = MaiusculaAsciiEvento(nomeDFe);
  TStrToTpEvento funcao = nullptr;
  {
    RegistroEventos& r = Registro();
    QMutexLocker trava(&r.trava);
    for (const TStrToTpEventoDFe& e : r.entradas)
      if (e.NomeDFe == nome) funcao = e.StrToTpEventoMethod;
  }
  return funcao ? funcao(ok, codigo) : Ev::teNaoMapeado;
}

DEFINIR_CONVERSAO(TipoAutor, TnfTipoAutor, TabTipoAutor)

TSchemaDFe StrToSchemaDFe(const QString& texto) {
  QString nome = texto.section(u'_', 0, 0);
  if (!nome.startsWith(u"sch")) nome.prepend(u"sch");
  bool ok = false;
  const TSchemaDFe achado = BuscarEnumeradoPorTexto(ok, nome, NomesSchemaDFe);
  if (!ok) throw tMeuErro(QStringLiteral("\"%1\" não é um valor TSchemaDFe válido.").arg(nome));
  return achado;
}

TSituacaoDFe StrToSituacaoDFe(bool& ok, QStringView s) { return BuscarEnumeradoPorTexto(ok, s, TabSituacaoDFe); }
TpcteModal StrToModal(bool& ok, QStringView s) { return BuscarEnumeradoPorTexto(ok, s, TabModal); }
