// The authorisation road: the batch send with its synchronous or
// asynchronous answer, and what the batch services share (the version and
// endpoint of the first document, the protocol joined to its document).
#include "foundation/decimal.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/enumerados_nfe.h"
#include "nfe/model/estados.h"
#include "nfe/model/rotinas_bytes.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/model/rotinas_xml.h"
#include "nfe/model/texto_xml.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/servicos_nfe.h"
#include "nfe/services/servicos_nfe_apoio.h"

namespace {
constexpr int kLoteRecebidoAut = 103;
constexpr int kLoteProcessadoAut = 104;
constexpr qsizetype kTamanhoMaximoLoteAut = 512000;
const QString kQuebraAut = QStringLiteral("\r\n");

// Every occurrence of de replaced by para, letter case ignored; whether
// there was one.
bool TrocarSemCaixaAut(QString& texto, const QString& de, const QString& para) {
  if (!texto.contains(de, Qt::CaseInsensitive)) return false;
  texto.replace(de, para, Qt::CaseInsensitive);
  return true;
}
}  // namespace

// ---- what the batch services share

void TNFeServicoDocumentos::InicializarServico() {
  FVersaoDF = FPConfiguracoesNFe.Geral().VersaoDF;
  if (FNotasFiscais.Count() > 0) {
    bool ok = false;
    const TnfVersaoDF versao = NumeroParaVersaoDF(ok, FNotasFiscais.Items(0).NFe().infNFe.Versao());
    if (ok) FVersaoDF = versao;
  }
  TNFeWebService::InicializarServico();
  HeaderElement = FVersaoDF < TnfVersaoDF::ve400 ? FOldHeaderElement : QString();
}

void TNFeServicoDocumentos::DefinirURL() {
  TnfModeloDF modelo = FPConfiguracoesNFe.Geral().ModeloDF();
  int uf = FPConfiguracoesNFe.WebServices().UFCodigo();
  if (FNotasFiscais.Count() > 0) {
    const TNFe& nfe = FNotasFiscais.Items(0).NFe();
    bool ok = false;
    modelo = StrToModeloDF(ok, QString::number(nfe.Ide.modelo));
    uf = nfe.Ide.cUF;
    if (nfe.Ide.tpAmb != FPConfiguracoesNFe.WebServices().Ambiente)
      throw EVAZaNFeException(QStringLiteral("Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                                             "(Configuracoes.WebServices.Ambiente)"));
  }
  TpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
  double versao = VersaoDFParaNumero(FVersaoDF);
  VersaoServico.clear();
  URL.clear();
  Layout = TVAZaNFe::EhAutorizacao(FVersaoDF, modelo, uf) ? FLayoutAutorizacao : FLayoutAntigo;
  FPVAZaNFe.LerServicoDeParams(ModeloDFParaPrefixo(modelo), AutorizadorDoEstado(uf), TpAmb,
                               LayOutParaServico(Layout), versao, URL, Servico, SoapAction);
  VersaoServico = NumeroParaTexto(versao, QStringLiteral("0.00"));
}

NotaFiscal* TNFeServicoDocumentos::NotaDaChave(const QString& chave) const {
  const QString digitos = ExtrairDigitos(chave);
  for (int i = 0; i < FNotasFiscais.Count(); ++i)
    if (FNotasFiscais.Items(i).NumID() == digitos) return &FNotasFiscais.Items(i);
  return nullptr;
}

void TNFeServicoDocumentos::GravarNotaAutorizada(NotaFiscal& nota, const QString& xmlProtocolo) {
  TProcNFe proc;
  proc.XML_NFe = RemoverDeclaracaoXml(nota.XMLAssinado());
  proc.XML_prot = xmlProtocolo;
  proc.Versao = VersaoServico;
  CopiarOpcoesGerador(proc.Gerador.Opcoes);
  proc.GerarXML();
  nota.SetXMLOriginal(proc.Gerador.ArquivoFormatoXML);
  SalvarNotaAutorizada(nota, true, nota.Processada());
}

// ---- the batch

TNFeRecepcao::TNFeRecepcao(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeServicoDocumentos(AOwner, ANotasFiscais, TLayOut::LayNfeRecepcao, TLayOut::LayNfeAutorizacao) {
  TNFeRecepcao::Clear();
}

TNFeRecepcao::~TNFeRecepcao() = default;

void TNFeRecepcao::Clear() {
  TNFeWebService::Clear();
  PrepararServicoNFe(*this, TStatusVAZaNFe::stNFeRecepcao, TLayOut::LayNfeRecepcao, "env-lot", "rec");
  BodyElement = QStringLiteral("nfeDadosMsg");
  LimparRetorno();
  Recibo.clear();
  dhRecbto = {};
  TMed = 0;
  FNFeRetornoSincrono = std::make_unique<TRetConsSitNFe>();
  FNFeRetorno = std::make_unique<TretEnvNFe>();
}

void TNFeServicoDocumentos::DefinirNomesPorLayout(const QString& antigo, const QString& autorizacao,
                                                  const QString& autorizacao4, const QString& operacao4) {
  const QString wsdl = GerarPrefixoWsdl();
  if (Layout != FLayoutAutorizacao || FVersaoDF < TnfVersaoDF::ve400) {
    Servico = wsdl + (Layout != FLayoutAutorizacao ? antigo : autorizacao);
    SoapAction = Servico;
    return;
  }
  if (Servico.isEmpty()) Servico = wsdl + autorizacao4;
  if (SoapAction.isEmpty()) SoapAction = Servico + u'/' + operacao4;
}

void TNFeRecepcao::DefinirServicoEAction() {
  DefinirNomesPorLayout(QStringLiteral("NfeRecepcao2"), QStringLiteral("NfeAutorizacao"),
                        QStringLiteral("NFeAutorizacao4"), QStringLiteral("nfeAutorizacaoLote"));
  if (Zipado) {
    SoapAction += FVersaoDF >= TnfVersaoDF::ve400 ? QStringLiteral("ZIP") : QStringLiteral("LoteZip");
    BodyElement = QStringLiteral("nfeDadosMsgZip");
  } else {
    BodyElement = QStringLiteral("nfeDadosMsg");
  }
}

void TNFeRecepcao::DefinirParamsIntegrador() {
  TNFeWebService::DefinirParamsIntegrador();
  if (!UsaIntegrador() || FNotasFiscais.Count() == 0) return;
  const TNFe& nfe = FNotasFiscais.Items(0).NFe();
  TVAZaIntegrador& integrador = *FPVAZaNFe.Integrador;
  integrador.SetParametro(QStringLiteral("NumeroNFCe"), ExtrairDigitos(nfe.infNFe.ID));
  integrador.SetParametro(QStringLiteral("DataHoraNFCeGerado"), nfe.Ide.dEmi.toString(QStringLiteral("yyyyMMddHHmmss")));
  integrador.SetParametro(QStringLiteral("ValorNFCe"), NumeroParaTexto(nfe.Total.ICMSTot.vNF, QStringLiteral("0.00")));
  DefinirMetodoIntegrador(NumeroParaTexto(nfe.infNFe.Versao(), QStringLiteral("0.00")),
                          QStringLiteral("NfeAutorizacaoLote12"));
}

// Each document's signed XML, only its NFe element.
QString TNFeRecepcao::LoteDeNotas() {
  QString notas;
  for (int i = 0; i < FNotasFiscais.Count(); ++i) {
    const QString& assinado = FNotasFiscais.Items(i).XMLAssinado();
    notas += QStringLiteral("<NFe") + ConteudoEntreMarcas(assinado, QStringLiteral("<NFe"), QStringLiteral("</NFe>")) +
             QStringLiteral("</NFe>");
  }
  return notas;
}

void TNFeRecepcao::DefinirDadosMsg() {
  QString indSinc;
  if (Layout == TLayOut::LayNfeAutorizacao || FPConfiguracoesNFe.Geral().ModeloDF() == TnfModeloDF::moNFCe ||
      FVersaoDF >= TnfVersaoDF::ve310)
    indSinc = QStringLiteral("<indSinc>") + (Sincrono ? u'1' : u'0') + QStringLiteral("</indSinc>");
  DadosMsg = QStringLiteral("<enviNFe xmlns=\"") + FPVAZaNFe.GetNameSpaceURI() + QStringLiteral("\" versao=\"") +
             VersaoServico + QStringLiteral("\"><idLote>") + Lote + QStringLiteral("</idLote>") + indSinc +
             LoteDeNotas() + QStringLiteral("</enviNFe>");
  // The text is UTF-8 throughout: the packed batch carries it as it is.
  if (Zipado) DadosMsg = QString::fromLatin1(CodificarBase64(CompactarGZip(DadosMsg.toUtf8())));
  if (DadosMsg.size() > kTamanhoMaximoLoteAut)
    GerarException(QStringLiteral("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: ") +
                   QString::number(DadosMsg.size() / 1024) + QStringLiteral(" Kbytes"));
  Recibo.clear();
}

bool TNFeRecepcao::RespostaAssincrona() const {
  return (FPConfiguracoesNFe.Geral().ModeloDF() != TnfModeloDF::moNFCe && FVersaoDF < TnfVersaoDF::ve310) ||
         !Sincrono;
}

bool TNFeRecepcao::TratarResposta() {
  ExtrairRetWS({QStringLiteral("nfeAutorizacaoLoteResult"), QStringLiteral("nfeAutorizacaoResult"),
                QStringLiteral("nfeAutorizacaoLoteZipResult"), QStringLiteral("nfeResultMsg"),
                QStringLiteral("nfeResultMsgZip"), QStringLiteral("nfeRecepcaoLote2Result")});
  if (!RespostaAssincrona()) return TratarRespostaSincrona();
  TretEnvNFe& ret = *FNFeRetorno;
  ret.Leitor.Arquivo = RetWSParaLeitura();
  ret.LerXml();
  CopiarRetorno(ret);
  dhRecbto = ret.infRec.dhRecbto;
  TMed = ret.infRec.tMed;
  Recibo = ret.infRec.nRec.trimmed();
  return cStat == kLoteRecebidoAut;
}

// The synchronous answer carries the document's protocol: read as the
// protocol query's answer, and attached at once.
bool TNFeRecepcao::TratarRespostaSincrona() {
  QString texto = RetWS;
  if (!TrocarSemCaixaAut(texto, QStringLiteral("retEnviNFe"), QStringLiteral("retConsSitNFe")))
    TrocarSemCaixaAut(texto, QStringLiteral("retConsReciNFe"), QStringLiteral("retConsSitNFe"));
  TRetConsSitNFe& ret = *FNFeRetornoSincrono;
  ret.Leitor.Arquivo = DecodificarTextoXml(texto);
  ret.LerXml();
  versao = ret.versao;
  TpAmb = ret.tpAmb;
  verAplic = ret.verAplic;
  Recibo = ret.nRec.trimmed();
  cUF = ret.cUF;
  cStat = ret.protNFe.cStat > 0 ? ret.protNFe.cStat : ret.cStat;
  xMotivo = ret.protNFe.xMotivo.isEmpty() ? ret.xMotivo : ret.protNFe.xMotivo;
  Msg = xMotivo;
  if (ret.cStat != kLoteProcessadoAut || !TVAZaNFe::CstatProcessado(ret.protNFe.cStat)) return false;
  NotaFiscal* nota = NotaDaChave(ret.protNFe.chNFe);
  if (!nota) return true;
  ConferirDigest(*nota, ret.protNFe.digVal, false);
  TProcNFe& proc = nota->NFe().procNFe;
  proc.cStat = ret.protNFe.cStat;
  proc.tpAmb = ret.tpAmb;
  proc.verAplic = ret.verAplic;
  proc.chNFe = ret.protNFe.chNFe;
  proc.dhRecbto = ret.protNFe.dhRecbto;
  proc.nProt = ret.protNFe.nProt;
  proc.digVal = ret.protNFe.digVal;
  proc.xMotivo = ret.protNFe.xMotivo;
  GravarNotaAutorizada(*nota, ret.XMLprotNFe);
  return true;
}

QString TNFeRecepcao::GerarMsgLog() {
  if (Sincrono) {
    const TRetConsSitNFe& ret = *FNFeRetornoSincrono;
    return QStringLiteral("Versão Layout: %1 \r\nAmbiente: %2 \r\nVersão Aplicativo: %3 \r\nStatus Código: %4 \r\n"
                          "Status Descrição: %5 \r\nUF: %6 \r\ndhRecbto: %7 \r\nchNFe: %8 \r\n")
        .arg(ret.versao, TipoAmbienteToStr(ret.tpAmb), ret.verAplic, QString::number(ret.protNFe.cStat),
             ret.protNFe.xMotivo, CodigoIBGEParaUF(ret.cUF),
             ret.dhRecbto.isValid() ? DataHoraLog(ret.dhRecbto) : QStringLiteral("30/12/1899 00:00:00"), ret.chNfe);
  }
  const TretEnvNFe& ret = *FNFeRetorno;
  return QStringLiteral("Versão Layout: %1 \r\nAmbiente: %2 \r\nVersão Aplicativo: %3 \r\nStatus Código: %4 \r\n"
                        "Status Descrição: %5 \r\nUF: %6 \r\nRecibo: %7 \r\nRecebimento: %8 \r\nTempo Médio: %9 \r\n")
      .arg(ret.versao, TipoAmbienteToStr(ret.tpAmb), ret.verAplic, QString::number(ret.cStat), ret.xMotivo,
           CodigoIBGEParaUF(ret.cUF), ret.infRec.nRec, DataHoraLog(ret.infRec.dhRecbto),
           QString::number(ret.infRec.tMed));
}

QString TNFeRecepcao::GerarPrefixoArquivo() {
  if (!Sincrono) return Lote.trimmed();
  if (!Recibo.trimmed().isEmpty()) {
    ArqResp = QStringLiteral("pro-rec");
    return Recibo.trimmed();
  }
  ArqResp = QStringLiteral("pro-lot");
  return Lote.trimmed();
}
