// The voiding of a range of numbers: the signed request, the answer, and
// the processed voiding document kept in the voiding folder.
#include "foundation/relogio.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/enumerados_nfe.h"
#include "nfe/model/estados.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/inut_nfe.h"
#include "nfe/services/servicos_nfe.h"
#include "nfe/services/servicos_nfe_apoio.h"

namespace {
constexpr int kInutilizacaoHomologada = 102;
constexpr int kInutilizacaoDuplicada = 563;  // the range was already voided

QString JuntarPastaInut(const QString& pasta, const QString& nome) {
  if (pasta.isEmpty() || pasta.endsWith(u'/') || pasta.endsWith(u'\\')) return pasta + nome;
  return pasta + u'/' + nome;
}
}  // namespace

TNFeInutilizacao::TNFeInutilizacao(TVAZaNFe& AOwner) : TNFeServicoComRetorno(AOwner) { TNFeInutilizacao::Clear(); }

void TNFeInutilizacao::Clear() {
  TNFeWebService::Clear();
  PrepararServicoNFe(*this, TStatusVAZaNFe::stNFeInutilizacao, TLayOut::LayNfeInutilizacao, "ped-inu", "inu");
  LimparRetorno();
  Protocolo.clear();
  dhRecbto = {};
  XML_ProcInutNFe.clear();
}

void TNFeInutilizacao::SetJustificativa(const QString& valor) {
  const QString texto = valor.trimmed();
  FJustificativa = texto;
  if (texto.isEmpty())
    GerarException(
        QStringLiteral("Informar uma Justificativa para Inutilização de numeração da Nota Fiscal Eletronica"));
  else if (texto.size() < 15)
    GerarException(QStringLiteral(
        "A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve ter no minimo 15 caracteres"));
}

QString TNFeInutilizacao::PastaInutilizacao() const {
  TArquivosConfNFe& arquivos = FPConfiguracoesNFe.Arquivos();
  return arquivos.GetPathInu(arquivos.SepararPorCNPJ ? CNPJ : QString());
}

// The voiding keeps the configured state as its authority, also in
// contingency.
void TNFeInutilizacao::DefinirURL() {
  VersaoServico.clear();
  URL.clear();
  bool ok = false;
  const TnfModeloDF modelo = StrToModeloDF(ok, QString::number(Modelo));
  if (!ok) throw EVAZaNFeException(QStringLiteral("Modelo Inválido: ") + QString::number(Modelo));
  double versao = VersaoDFParaNumero(FPConfiguracoesNFe.Geral().VersaoDF);
  const TWebServicesConf& ws = FPConfiguracoesNFe.WebServices();
  FPVAZaNFe.LerServicoDeParams(ModeloDFParaPrefixo(modelo), ws.UF(), ws.Ambiente, LayOutParaServico(Layout), versao,
                               URL, Servico, SoapAction);
  VersaoServico = NumeroParaTexto(versao, QStringLiteral("0.00"));
}

void TNFeInutilizacao::DefinirServicoEAction() {
  if (FPConfiguracoesNFe.Geral().VersaoDF >= TnfVersaoDF::ve400) {
    DefinirServicoPadrao(QStringLiteral("NFeInutilizacao4"), QStringLiteral("nfeInutilizacaoNF"));
    return;
  }
  const bool bahia = ServicoAntigoDaBahia();
  if (bahia) {
    if (Servico.isEmpty()) Servico = GerarPrefixoWsdl() + QStringLiteral("NfeInutilizacao");
    SoapAction = Servico + QStringLiteral("/NfeInutilizacao");
  } else {
    Servico = GerarPrefixoWsdl() + QStringLiteral("NfeInutilizacao2");
    SoapAction = Servico;
  }
}

void TNFeInutilizacao::DefinirParamsIntegrador() {
  TNFeWebService::DefinirParamsIntegrador();
  DefinirMetodoIntegrador(VersaoDFToStr(FPConfiguracoesNFe.Geral().VersaoDF),
                          QStringLiteral("NfeInutilizacao2Soap12"));
}

void TNFeInutilizacao::DefinirDadosMsg() {
  TinutNFe pedido;
  CopiarOpcoesGerador(pedido.Gerador.Opcoes);
  pedido.tpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
  pedido.cUF = FPConfiguracoesNFe.WebServices().UFCodigo();
  pedido.ano = Ano;
  pedido.CNPJ = CNPJ;
  pedido.modelo = Modelo;
  pedido.serie = Serie;
  pedido.nNFIni = NumeroInicial;
  pedido.nNFFin = NumeroFinal;
  pedido.xJust = FJustificativa;
  pedido.Versao = VersaoServico;
  pedido.GerarXML();
  AssinarXML(pedido.Gerador.ArquivoFormatoXML, QStringLiteral("inutNFe"), QStringLiteral("infInut"),
             QStringLiteral("Falha ao assinar Inutilização Nota Fiscal Eletrônica "));
  ID = pedido.ID;
}

QString TNFeInutilizacao::GerarPrefixoArquivo() { return ExtrairDigitos(ID).trimmed(); }

void TNFeInutilizacao::SalvarNaPastaInutilizacao(const QString& parte, const QString& conteudo) {
  if (!FPConfiguracoesNFe.Geral().Salvar) return;
  FPVAZaNFe.Gravar(GerarPrefixoArquivo() + u'-' + parte + QStringLiteral(".xml"), conteudo, PastaInutilizacao());
}

void TNFeInutilizacao::SalvarEnvio() {
  TNFeServicoComRetorno::SalvarEnvio();
  SalvarNaPastaInutilizacao(ArqEnv, DadosMsg);
}

void TNFeInutilizacao::SalvarResposta() {
  TNFeServicoComRetorno::SalvarResposta();
  SalvarNaPastaInutilizacao(ArqResp, RetWS);
}

bool TNFeInutilizacao::TratarResposta() {
  ExtrairRetWS({QStringLiteral("nfeInutilizacaoNF2Result"), QStringLiteral("nfeInutilizacaoNFResult"),
                QStringLiteral("nfeResultMsg")});
  TRetInutNFe ret;
  ret.Leitor.Arquivo = RetWSParaLeitura();
  ret.LerXml();
  CopiarRetorno(ret);
  dhRecbto = ret.dhRecbto;
  Protocolo = ret.nProt;
  if (cStat == kInutilizacaoHomologada || cStat == kInutilizacaoDuplicada) {
    XML_ProcInutNFe = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ProcInutNFe versao=\"") +
                      VersaoServico + QStringLiteral("\" xmlns=\"") + FPVAZaNFe.GetNameSpaceURI() +
                      QStringLiteral("\">") + DadosMsg + RetWS + QStringLiteral("</ProcInutNFe>");
    const QString pasta = PastaInutilizacao();
    const QString nome = GerarPrefixoArquivo() + QStringLiteral("-procInutNFe.xml");
    NomeArquivo = JuntarPastaInut(pasta, nome);
    if (FPConfiguracoesNFe.Arquivos().Salvar) FPVAZaNFe.Gravar(nome, XML_ProcInutNFe, pasta);
  }
  return cStat == kInutilizacaoHomologada;
}

QString TNFeInutilizacao::GerarMsgLog() {
  return QStringLiteral("Versão Layout: %1 \r\nAmbiente: %2 \r\nVersão Aplicativo: %3 \r\nStatus Código: %4 \r\n"
                        "Status Descrição: %5 \r\nUF: %6 \r\nRecebimento: %7 \r\n")
      .arg(versao, TipoAmbienteToStr(TpAmb), verAplic, QString::number(cStat), xMotivo, CodigoIBGEParaUF(cUF),
           DataHoraLog(dhRecbto));
}
