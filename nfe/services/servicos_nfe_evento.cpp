// The event batch send: each event signed on its own, the message and each
// event's detail checked against their schemas, the answer's results
// copied back to the events and the registered ones kept as processed
// events.
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/enumerados_nfe.h"
#include "nfe/model/eventos.h"
#include "nfe/model/leitor.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/model/rotinas_xml.h"
#include "nfe/model/texto_xml.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/evento_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/servicos_nfe.h"
#include "nfe/services/servicos_nfe_apoio.h"

namespace {
constexpr int kLoteEventoProcessado = 128;

bool EventoRegistradoEnv(int cStat) { return cStat == 135 || cStat == 136 || cStat == 155; }

// The kinds the state's own event service takes; the others go to the
// national environment.
bool EventoDaAutoridadeEstadual(TnfTpEvento tipo) {
  using T = TnfTpEvento;
  switch (tipo) {
    case T::teCCe: case T::teCancelamento: case T::tePedProrrog1: case T::tePedProrrog2:
    case T::teCanPedProrrog1: case T::teCanPedProrrog2: case T::teCancSubst: return true;
    default: return false;
  }
}

// The schema of a kind's detail; anterior for a kind without one.
TSchemaNFe EsquemaDoDetalhe(TnfTpEvento tipo, TSchemaNFe anterior) {
  using T = TnfTpEvento;
  using S = TSchemaNFe;
  switch (tipo) {
    case T::teCCe: return S::schEnvCCe;
    case T::teCancelamento: return S::schcancNFe;
    case T::teManifDestConfirmacao: return S::schManifDestConfirmacao;
    case T::teManifDestCiencia: return S::schManifDestCiencia;
    case T::teManifDestDesconhecimento: return S::schManifDestDesconhecimento;
    case T::teManifDestOperNaoRealizada: return S::schManifDestOperNaoRealizada;
    case T::teEPECNFe: return S::schEnvEPEC;
    case T::tePedProrrog1: return S::schPedProrrog1;
    case T::tePedProrrog2: return S::schPedProrrog2;
    case T::teCanPedProrrog1: return S::schCanPedProrrog1;
    case T::teCanPedProrrog2: return S::schCanPedProrrog2;
    case T::teCancSubst: return S::schCancSubst;
    default: return anterior;
  }
}

// The detail's schema file of one event: an EPEC of a consumer note (model
// 65 in its key) has a detail of its own, without the NF-e's tax totals.
QString ArquivoEsquemaDetalheEvento(TVAZaNFe& componente, TSchemaNFe esquema, const QString& evento, double versao) {
  QString arquivo = componente.GerarNomeArqSchemaEvento(esquema, versao);
  const QString chave = ConteudoEntreMarcas(evento, QStringLiteral("<chNFe>"), QStringLiteral("</chNFe>")).trimmed();
  if (esquema != TSchemaNFe::schEnvEPEC || chave.mid(20, 2) != QLatin1String("65")) return arquivo;
  const QString geral = SchemaEventoParaTexto(esquema) + QStringLiteral("_v");
  const qsizetype nome = arquivo.lastIndexOf(geral);
  if (nome >= 0) arquivo.replace(nome, geral.size(), SchemaEventoParaTexto(esquema) + QStringLiteral("NFCe_v"));
  return arquivo;
}

// The item-th (from 1) element of that name in the text, with its tags.
QString ElementoEnv(const QString& texto, const QString& nome, int item) {
  TLeitor leitor;
  leitor.Arquivo = texto;
  return leitor.rExtrai(1, nome, {}, item);
}
}  // namespace

TNFeEnvEvento::TNFeEnvEvento(TVAZaNFe& AOwner, TEventoNFe& AEvento) : TNFeWebService(AOwner), FEvento(AEvento) {
  TNFeEnvEvento::Clear();
}

void TNFeEnvEvento::Clear() {
  TNFeWebService::Clear();
  PrepararServicoNFe(*this, TStatusVAZaNFe::stNFeEvento, TLayOut::LayNFeEvento, "ped-eve", "eve");
  cStat = 0;
  xMotivo.clear();
  FCNPJ.clear();
  TpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
  eventoRetorno_ = std::make_unique<TRetEventoNFe>();
}

QString TNFeEnvEvento::PastaEvento(const QString& cnpj) const {
  const TnfTpEvento tipo =
      FEvento.Evento.Count() > 0 ? FEvento.Evento.Items(0).InfEvento.tpEvento : TnfTpEvento::teNaoMapeado;
  return FPConfiguracoesNFe.Arquivos().GetPathEvento(tipo, cnpj);
}

void TNFeEnvEvento::DefinirURL() {
  if (FEvento.Evento.Count() == 0) throw EVAZaNFeException(QStringLiteral("Nenhum evento informado"));
  Layout = TLayOut::LayNFeEvento;
  double versao = VersaoDFParaNumero(FPConfiguracoesNFe.Geral().VersaoDF);
  const TInfEvento& primeiro = FEvento.Evento.Items(0).InfEvento;
  FCNPJ = primeiro.CNPJ;
  TpAmb = primeiro.tpAmb;
  bool ok = false;
  const TnfModeloDF modelo = StrToModeloDF(ok, primeiro.chNFe.mid(20, 2));
  QString autorizador = AutorizadorDoEstado(primeiro.chNFe.left(2).toInt());
  if (primeiro.tpEvento == TnfTpEvento::teEPECNFe && FPConfiguracoesNFe.WebServices().UFCodigo() == 35 &&
      FPConfiguracoesNFe.Geral().ModeloDF() == TnfModeloDF::moNFCe) {
    Layout = TLayOut::LayNFCeEPEC;
  } else if (!EventoDaAutoridadeEstadual(primeiro.tpEvento)) {
    Layout = TLayOut::LayNFeEventoAN;
    autorizador = QStringLiteral("AN");
  }
  URL.clear();
  FPVAZaNFe.LerServicoDeParams(ModeloDFParaPrefixo(modelo), autorizador, TpAmb, LayOutParaServico(Layout), versao,
                               URL, Servico, SoapAction);
  VersaoServico = NumeroParaTexto(versao, QStringLiteral("0.00"));
}

void TNFeEnvEvento::DefinirServicoEAction() {
  if (FPConfiguracoesNFe.Geral().VersaoDF >= TnfVersaoDF::ve400) {
    DefinirServicoPadrao(QStringLiteral("NFeRecepcaoEvento4"), QStringLiteral("nfeRecepcaoEvento"));
    return;
  }
  Servico = GerarPrefixoWsdl() + QStringLiteral("RecepcaoEvento");
  SoapAction = Servico;
}

void TNFeEnvEvento::DefinirParamsIntegrador() {
  TNFeWebService::DefinirParamsIntegrador();
  if (!UsaIntegrador()) return;
  const TNotasFiscais& notas = FPVAZaNFe.NotasFiscais();
  if (FEvento.Evento.Items(0).InfEvento.tpEvento == TnfTpEvento::teCancelamento && notas.Count() > 0) {
    const TNFe& nfe = notas.Items(0).NFe();
    TVAZaIntegrador& integrador = *FPVAZaNFe.Integrador;
    integrador.SetParametro(QStringLiteral("versaoDados"), NumeroParaTexto(nfe.infNFe.Versao(), QStringLiteral("0.00")));
    integrador.SetParametro(QStringLiteral("NumeroNFCe"), ExtrairDigitos(nfe.infNFe.ID));
    integrador.SetParametro(QStringLiteral("DataHoraNFCeGerado"),
                            nfe.Ide.dEmi.toString(QStringLiteral("yyyyMMddHHmmss")));
    integrador.SetParametro(QStringLiteral("ValorNFCe"), NumeroParaTexto(nfe.Total.ICMSTot.vNF, QStringLiteral("0.00")));
  }
  FPVAZaNFe.Integrador->SetMetodo(QStringLiteral("RecepcaoEvento"),
                                  FPConfiguracoesNFe.WebServices().Ambiente == TnfTipoAmbiente::taHomologacao);
}

void TNFeEnvEvento::DefinirDadosMsg() {
  TEventoNFe lote;
  lote.idLote = idLote;
  TSchemaNFe esquemaDetalhe = TSchemaNFe::schErro;
  std::vector<TSchemaNFe> esquemas;
  for (int i = 0; i < FEvento.Evento.Count(); ++i) {
    // The writer takes from the detail only the fields of the event's kind.
    TInfEvento& novo = lote.Evento.New().InfEvento;
    novo = FEvento.Evento.Items(i).InfEvento;
    novo.tpAmb = TpAmb;
    esquemaDetalhe = EsquemaDoDetalhe(novo.tpEvento, esquemaDetalhe);
    esquemas.push_back(esquemaDetalhe);
  }
  lote.Versao = VersaoServico;
  CopiarOpcoesGerador(lote.Gerador.Opcoes);
  lote.GerarXML();
  const QString gerado = lote.Gerador.ArquivoFormatoXML;
  const qsizetype inicio = gerado.indexOf(QStringLiteral("<evento "));
  const QString cabeca = gerado.left(inicio);
  const QString partesEventos =
      ConteudoEntreMarcas(gerado, QStringLiteral("<evento "), QStringLiteral("</envEvento>")).prepend(QStringLiteral("<evento "));

  QString assinados;
  const QStringList pedacos = partesEventos.split(QStringLiteral("</evento>"), Qt::SkipEmptyParts);
  for (const QString& pedaco : pedacos) {
    AssinarXML(pedaco + QStringLiteral("</evento>"), QStringLiteral("evento"), QStringLiteral("infEvento"),
               QStringLiteral("Falha ao assinar o Envio de Evento "));
    assinados += DadosMsg;
  }
  const qsizetype declaracao = assinados.indexOf(QStringLiteral("?>"));
  DadosMsg = declaracao >= 0 ? assinados.left(declaracao + 2) + cabeca + assinados.mid(declaracao + 2) +
                                   QStringLiteral("</envEvento>")
                             : cabeca + assinados + QStringLiteral("</envEvento>");
  ValidarEventos(partesEventos, esquemas);
  for (int i = 0; i < FEvento.Evento.Count() && i < lote.Evento.Count(); ++i)
    FEvento.Evento.Items(i).InfEvento.id = lote.Evento.Items(i).InfEvento.id;
}

// A batch mixing kinds has each detail checked against its own schema;
// the last event's decides only whether the batch has one at all.
void TNFeEnvEvento::ValidarEventos(const QString& partesEventos, const std::vector<TSchemaNFe>& esquemas) {
  const double versao = TextoParaNumero(VersaoServico);
  const TSchemaNFe esquemaDetalhe = esquemas.empty() ? TSchemaNFe::schErro : esquemas.back();
  QString erro;
  const bool valido =
      FPVAZaNFe.SSL().Validar(DadosMsg, FPVAZaNFe.GerarNomeArqSchema(Layout, versao), erro);
  Msg = erro;
  if (!valido || esquemaDetalhe == TSchemaNFe::schErro) {
    if (esquemaDetalhe == TSchemaNFe::schErro && Msg.isEmpty()) Msg = QStringLiteral("Schema do Evento não foi definido");
    throw EVAZaNFeException(QStringLiteral("Falha na validação da Mensagem do Evento: ") + Msg);
  }
  const QStringList pedacos = partesEventos.split(QStringLiteral("</evento>"), Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < pedacos.size(); ++i) {
    const QString& pedaco = pedacos[i];
    const TSchemaNFe esquema = i < static_cast<qsizetype>(esquemas.size()) ? esquemas[i] : esquemaDetalhe;
    const QString arquivoDetalhe = ArquivoEsquemaDetalheEvento(FPVAZaNFe, esquema, pedaco, versao);
    const QString detalhe = QStringLiteral("<detEvento versao=\"") + VersaoServico + QStringLiteral("\" xmlns=\"") +
                            FPVAZaNFe.GetNameSpaceURI() + QStringLiteral("\">") +
                            ConteudoElemento(pedaco, QStringLiteral("detEvento")) + QStringLiteral("</detEvento>");
    erro.clear();
    if (!FPVAZaNFe.SSL().Validar(detalhe, arquivoDetalhe, erro)) {
      Msg = erro;
      throw EVAZaNFeException(QStringLiteral("Falha na validação dos dados do Evento: ") + Msg);
    }
  }
}

QString TNFeEnvEvento::GerarPrefixoArquivo() { return QString::number(idLote); }

void TNFeEnvEvento::SalvarNaPastaEvento(const QString& parte, const QString& conteudo, const QString& soap) {
  if (parte.isEmpty()) return;
  const QString prefixo = GerarPrefixoArquivo() + u'-' + parte;
  const QString pasta = PastaEvento(FCNPJ);
  if (FPConfiguracoesNFe.Geral().Salvar) FPVAZaNFe.Gravar(prefixo + QStringLiteral(".xml"), conteudo, pasta);
  if (FPConfiguracoesNFe.WebServices().Salvar) FPVAZaNFe.Gravar(prefixo + QStringLiteral("-soap.xml"), soap, pasta);
}

void TNFeEnvEvento::SalvarEnvio() { SalvarNaPastaEvento(ArqEnv, DadosMsg, EnvelopeSoap); }

void TNFeEnvEvento::SalvarResposta() { SalvarNaPastaEvento(ArqResp, RetWS, RetornoWS); }

// A second event of the same key must not take the first one's result: the
// kind and sequence decide when the answer names them.
int TNFeEnvEvento::ResultadoDoEvento(int i, std::vector<bool>& tomados) const {
  const TInfEvento& ev = FEvento.Evento.Items(i).InfEvento;
  const TRetInfEventoCollection& resultados = eventoRetorno_->retEvento;
  for (int j = 0; j < resultados.Count(); ++j) {
    const TRetInfEvento& r = resultados.Items(j).RetInfEvento;
    if (tomados[j] || r.chNFe != ev.chNFe) continue;
    if (r.tpEvento != TnfTpEvento::teNaoMapeado && r.tpEvento != ev.tpEvento) continue;
    if (r.nSeqEvento != 0 && r.nSeqEvento != ev.nSeqEvento) continue;
    tomados[j] = true;
    return j;
  }
  return -1;
}

// The processed event takes the version this send was made with: an event
// the authority registered is never lost to a second endpoint lookup (the
// consumer note's EPEC goes to a service of its own, and a table may list
// no general event service beside it).
QString TNFeEnvEvento::MontarProcEvento(int i, int j) const {
  const QString& v = VersaoServico;
  const QString atributoVersao = QStringLiteral(" versao=\"") + v + u'"';
  return QStringLiteral("<procEventoNFe") + atributoVersao + QStringLiteral(" xmlns=\"") +
         FPVAZaNFe.GetNameSpaceURI() + QStringLiteral("\"><evento") + atributoVersao + u'>' +
         ElementoEnv(DadosMsg, QStringLiteral("infEvento"), i + 1) +
         QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">") +
         ElementoEnv(DadosMsg, QStringLiteral("SignedInfo"), i + 1) +
         ElementoEnv(DadosMsg, QStringLiteral("SignatureValue"), i + 1) +
         ElementoEnv(DadosMsg, QStringLiteral("KeyInfo"), i + 1) + QStringLiteral("</Signature></evento><retEvento") +
         atributoVersao + u'>' + ElementoEnv(RetWS, QStringLiteral("infEvento"), j + 1) +
         QStringLiteral("</retEvento></procEventoNFe>");
}

bool TNFeEnvEvento::TratarResposta() {
  FEvento.idLote = idLote;
  ExtrairRetWS({QStringLiteral("nfeRecepcaoEventoResult"), QStringLiteral("nfeRecepcaoEventoNFResult"),
                QStringLiteral("nfeResultMsg")});
  TRetEventoNFe& ret = *eventoRetorno_;
  ret.Leitor.Arquivo = RetWSParaLeitura();
  ret.LerXml();
  cStat = ret.cStat;
  xMotivo = ret.xMotivo;
  Msg = xMotivo;
  TpAmb = ret.tpAmb;
  if (cStat != kLoteEventoProcessado) return false;
  std::vector<bool> tomados(static_cast<std::size_t>(ret.retEvento.Count()), false);
  for (int i = 0; i < FEvento.Evento.Count(); ++i) {
    const int j = ResultadoDoEvento(i, tomados);
    if (j < 0) continue;
    TRetInfEvento& resultado = ret.retEvento.Items(j).RetInfEvento;
    TInfEventoCollectionItem& evento = FEvento.Evento.Items(i);
    TRetInfEvento& doEvento = evento.RetInfEvento;
    doEvento.tpAmb = resultado.tpAmb;
    doEvento.nProt = resultado.nProt;
    doEvento.dhRegEvento = resultado.dhRegEvento;
    doEvento.cStat = resultado.cStat;
    doEvento.xMotivo = resultado.xMotivo;
    QString processado;
    if (EventoRegistradoEnv(resultado.cStat)) {
      processado = MontarProcEvento(i, j);
      const QString nome = ExtrairDigitos(evento.InfEvento.id) + QStringLiteral("-procEventoNFe.xml");
      const QString pasta = PastaEvento(evento.InfEvento.CNPJ);
      if (FPConfiguracoesNFe.Arquivos().Salvar) FPVAZaNFe.Gravar(nome, processado, pasta);
      const QString completo =
          pasta.endsWith(u'/') || pasta.endsWith(u'\\') || pasta.isEmpty() ? pasta + nome : pasta + u'/' + nome;
      resultado.NomeArquivo = completo;
      doEvento.NomeArquivo = completo;
      processado = DecodificarTextoXml(processado);
    }
    resultado.XML = processado;
    doEvento.XML = processado;
  }
  return true;
}

QString TNFeEnvEvento::GerarMsgLog() {
  const TRetEventoNFe& ret = *eventoRetorno_;
  QString texto = QStringLiteral("Versão Layout: %1 \r\nAmbiente: %2 \r\nVersão Aplicativo: %3 \r\nStatus Código: %4 \r\n"
                                 "Status Descrição: %5 \r\n")
                      .arg(ret.versao, TipoAmbienteToStr(ret.tpAmb), ret.verAplic, QString::number(ret.cStat),
                           ret.xMotivo);
  if (ret.retEvento.Count() > 0)
    texto += QStringLiteral("Recebimento: %1 \r\n").arg(DataHoraLog(ret.retEvento.Items(0).RetInfEvento.dhRegEvento));
  return texto;
}
