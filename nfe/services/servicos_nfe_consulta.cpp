// The protocol query of one document by its access key, and the loaded
// document of that key brought up to date with its protocol.
#include "foundation/relogio.h"
#include "nfe/model/chave_acesso.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/enumerados_nfe.h"
#include "nfe/model/estados.h"
#include "nfe/model/eventos.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/model/rotinas_xml.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/servicos_nfe.h"
#include "nfe/services/servicos_nfe_apoio.h"

namespace {
bool EventoDeCancelamentoCons(TnfTpEvento tipo) {
  return tipo == TnfTpEvento::teCancelamento || tipo == TnfTpEvento::teCancSubst;
}
}  // namespace

TNFeConsulta::TNFeConsulta(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeWebService(AOwner), FNotasFiscais(ANotasFiscais) {
  TNFeConsulta::Clear();
}

TNFeConsulta::~TNFeConsulta() = default;

void TNFeConsulta::Clear() {
  TNFeWebService::Clear();
  PrepararServicoNFe(*this, TStatusVAZaNFe::stNFeConsulta, TLayOut::LayNfeConsulta, "ped-sit", "sit");
  verAplic.clear();
  cStat = 0;
  XMotivo.clear();
  Protocolo.clear();
  DhRecbto = {};
  versao.clear();
  RetNFeDFe.clear();
  TpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
  cUF = FPConfiguracoesNFe.WebServices().UFCodigo();
  protNFe = TProcNFe();
  retCancNFe = TRetCancNFe();
  procEventoNFe.Clear();
}

void TNFeConsulta::SetNFeChave(const QString& valor) {
  if (valor == FNFeChave) return;
  const QString digitos = ExtrairDigitos(valor);
  if (!VerificarChaveAcesso(digitos))
    throw EVAZaNFeException(QStringLiteral("Chave \"") + valor + QStringLiteral("\" inválida."));
  FNFeChave = digitos;
}

void TNFeConsulta::DefinirURL() {
  VersaoServico.clear();
  URL.clear();
  bool ok = false;
  const TnfModeloDF modelo = StrToModeloDF(ok, PegarModeloChave(FNFeChave));
  cUF = PegarUFChave(FNFeChave);
  double versao = VersaoDFParaNumero(FPConfiguracoesNFe.Geral().VersaoDF);
  TpAmb = FNotasFiscais.Count() > 0 ? FNotasFiscais.Items(0).NFe().Ide.tpAmb
                                    : FPConfiguracoesNFe.WebServices().Ambiente;
  FPVAZaNFe.LerServicoDeParams(ModeloDFParaPrefixo(modelo), AutorizadorDoEstado(cUF), TpAmb,
                               LayOutParaServico(Layout), versao, URL, Servico, SoapAction);
  VersaoServico = NumeroParaTexto(versao, QStringLiteral("0.00"));
}

void TNFeConsulta::DefinirServicoEAction() {
  if (FPConfiguracoesNFe.Geral().VersaoDF >= TnfVersaoDF::ve400) {
    DefinirServicoPadrao(QStringLiteral("NFeConsultaProtocolo4"), QStringLiteral("nfeConsultaNF"));
    return;
  }
  const bool bahia = ServicoAntigoDaBahia();
  Servico = GerarPrefixoWsdl() + (bahia ? QStringLiteral("NfeConsulta") : QStringLiteral("NfeConsulta2"));
  SoapAction = Servico;
}

void TNFeConsulta::DefinirParamsIntegrador() {
  TNFeWebService::DefinirParamsIntegrador();
  DefinirMetodoIntegrador(VersaoDFToStr(FPConfiguracoesNFe.Geral().VersaoDF), QStringLiteral("NfeConsulta2Soap12"));
}

void TNFeConsulta::DefinirDadosMsg() {
  TConsSitNFe pedido;
  pedido.tpAmb = TpAmb;
  pedido.chNFe = FNFeChave;
  pedido.Versao = VersaoServico;
  CopiarOpcoesGerador(pedido.Gerador.Opcoes);
  pedido.GerarXML();
  DadosMsg = pedido.Gerador.ArquivoFormatoXML;
}

QString TNFeConsulta::GerarUFSoap() {
  return QStringLiteral("<cUF>") + QString::number(cUF) + QStringLiteral("</cUF>");
}

QString TNFeConsulta::GerarPrefixoArquivo() { return FNFeChave.trimmed(); }

bool TNFeConsulta::CopiarEventos(const TRetConsSitNFe& ret) {
  bool cancelada = false;
  if (ret.procEventoNFe.Count() == 0) return false;
  procEventoNFe.Clear();
  for (int i = 0; i < ret.procEventoNFe.Count(); ++i) {
    const TRetEventoNFe& origem = ret.procEventoNFe.Items(i).RetEventoNFe;
    procEventoNFe.New().RetEventoNFe = origem;
    for (int j = 0; j < origem.retEvento.Count(); ++j) {
      const TRetInfEvento& r = origem.retEvento.Items(j).RetInfEvento;
      if (!EventoDeCancelamentoCons(r.tpEvento)) continue;
      cancelada = true;
      Protocolo = r.nProt;
      DhRecbto = r.dhRegEvento;
      Msg = r.xMotivo;
    }
  }
  return cancelada;
}

bool TNFeConsulta::TratarResposta() {
  ExtrairRetWS({QStringLiteral("NfeConsultaNF2Result"), QStringLiteral("NfeConsultaNFResult"),
                QStringLiteral("nfeResultMsg")});
  TRetConsSitNFe ret;
  ret.Leitor.Arquivo = RetWSParaLeitura();
  ret.LerXml();
  versao = ret.versao;
  TpAmb = ret.tpAmb;
  verAplic = ret.verAplic;
  cStat = ret.cStat;
  XMotivo = ret.xMotivo;
  cUF = ret.cUF;
  Msg = XMotivo;
  bool cancelada = false;
  if (ret.retCancNFe.cStat > 0) {
    retCancNFe = ret.retCancNFe;
    Protocolo = ret.retCancNFe.nProt;
    DhRecbto = ret.retCancNFe.dhRecbto;
    Msg = ret.xMotivo;
    cancelada = true;
  }
  protNFe = ret.protNFe;
  if (CopiarEventos(ret)) cancelada = true;
  if (!cancelada && !ret.protNFe.nProt.isEmpty()) {
    Protocolo = ret.protNFe.nProt;
    DhRecbto = ret.protNFe.dhRecbto;
    Msg = ret.protNFe.xMotivo;
  }
  const bool resultado = TVAZaNFe::CstatProcessado(ret.cStat) || TVAZaNFe::CstatCancelada(ret.cStat);
  for (int i = 0; i < FNotasFiscais.Count(); ++i) {
    NotaFiscal& nota = FNotasFiscais.Items(i);
    if (nota.NumID() != FNFeChave) continue;
    AtualizarNota(nota, ret, resultado);
    break;
  }
  return resultado;
}

void TNFeConsulta::AtualizarNota(NotaFiscal& nota, const TRetConsSitNFe& ret, bool resultado) {
  const TGeralConfNFe& geral = FPConfiguracoesNFe.Geral();
  const bool cancelada = TVAZaNFe::CstatCancelada(ret.cStat);
  const bool atualizar = (!ret.XMLprotNFe.isEmpty() && !(cancelada && !geral.AtualizarXMLCancelado)) ||
                         TVAZaNFe::CstatProcessado(ret.protNFe.cStat);
  if (!nota.NFe().signature.DigestValue.isEmpty()) ConferirDigest(nota, ret.protNFe.digVal, true);
  TProcNFe& proc = nota.NFe().procNFe;
  proc.cStat = ret.cStat;
  if (atualizar && cancelada && geral.AtualizarXMLCancelado) {
    proc.tpAmb = ret.tpAmb;
    proc.verAplic = ret.verAplic;
    proc.chNFe = ret.chNfe;
    proc.dhRecbto = DhRecbto;
    proc.nProt = Protocolo;
    proc.digVal = ret.protNFe.digVal;
    proc.Versao = ret.protNFe.Versao;
    proc.cStat = ret.cStat;
    proc.xMotivo = ret.xMotivo;
    nota.GerarXML();
  } else if (atualizar) {
    proc.tpAmb = ret.protNFe.tpAmb;
    proc.verAplic = ret.protNFe.verAplic;
    proc.chNFe = ret.protNFe.chNFe;
    proc.dhRecbto = ret.protNFe.dhRecbto;
    proc.nProt = ret.protNFe.nProt;
    proc.digVal = ret.protNFe.digVal;
    proc.cStat = ret.protNFe.cStat;
    proc.xMotivo = ret.protNFe.xMotivo;
    proc.Versao = ret.protNFe.Versao;
    TProcNFe autorizada;
    autorizada.XML_NFe = RemoverDeclaracaoXml(nota.XMLOriginal());
    autorizada.XML_prot = ret.XMLprotNFe;
    autorizada.Versao = ret.protNFe.Versao.isEmpty() ? VersaoServico : ret.protNFe.Versao;
    CopiarOpcoesGerador(autorizada.Gerador.Opcoes);
    autorizada.GerarXML();
    nota.SetXMLOriginal(autorizada.Gerador.ArquivoFormatoXML);
  }
  RetNFeDFe.clear();
  if (RetWS.contains(QStringLiteral("<procEventoNFe"))) RetNFeDFe = MontarNFeDFe(nota, ret);
  TArquivosConfNFe& arquivos = FPConfiguracoesNFe.Arquivos();
  if (!resultado || !arquivos.Salvar || !atualizar) return;
  const QDateTime data = arquivos.EmissaoPathNFe ? nota.NFe().Ide.dEmi : Relogio::Agora();
  const QString pasta = arquivos.GetPathNFe(data, nota.NFe().Emit.CNPJCPF, nota.NFe().Ide.modelo);
  if (!RetNFeDFe.isEmpty()) FPVAZaNFe.Gravar(FNFeChave + QStringLiteral("-NFeDFe.xml"), RetNFeDFe, pasta);
  SalvarNotaAutorizada(nota, false, true);
}

// The document with its events: the authorised document's content and
// every event group of the answer, side by side.
QString TNFeConsulta::MontarNFeDFe(const NotaFiscal& nota, const TRetConsSitNFe& ret) const {
  const QString atributo = QStringLiteral(" versao=\"") + ret.versao + u'"';
  const qsizetype inicioEventos = RetWS.indexOf(QStringLiteral("<procEventoNFe"));
  const qsizetype fimEventos = RetWS.indexOf(QStringLiteral("</retConsSitNFe"), inicioEventos);
  const QString eventos = RetWS.mid(inicioEventos, fimEventos < 0 ? -1 : fimEventos - inicioEventos);
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFeDFe><procNFe") + atributo + u'>' +
         ConteudoElemento(nota.XMLOriginal(), QStringLiteral("nfeProc")) + QStringLiteral("</procNFe><procEventoNFe") +
         atributo + u'>' + eventos + QStringLiteral("</procEventoNFe></NFeDFe>");
}

QString TNFeConsulta::GerarMsgLog() {
  return QStringLiteral("Versão Layout: %1 \r\nIdentificador: %2 \r\nAmbiente: %3 \r\nVersão Aplicativo: %4 \r\n"
                        "Status Código: %5 \r\nStatus Descrição: %6 \r\nUF: %7 \r\nChave Acesso: %8 \r\n"
                        "Recebimento: %9 \r\nProtocolo: %10 \r\nDigest Value: %11 \r\n")
      .arg(versao, FNFeChave, TipoAmbienteToStr(TpAmb), verAplic, QString::number(cStat), XMotivo,
           CodigoIBGEParaUF(cUF), FNFeChave,
           DhRecbto.isValid() ? DataHoraLog(DhRecbto) : QStringLiteral("30/12/1899 00:00:00"), Protocolo,
           protNFe.digVal);
}
