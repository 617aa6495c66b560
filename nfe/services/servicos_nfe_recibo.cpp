// The receipt queries of a batch: the one that waits and repeats while the
// batch is in process and attaches each protocol to its document, and the
// single query that only keeps the answer.
#include <algorithm>

#include "foundation/relogio.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/enumerados_nfe.h"
#include "nfe/model/estados.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/servicos_nfe.h"
#include "nfe/services/servicos_nfe_apoio.h"

namespace {
constexpr int kLoteEmProcessamentoRec = 105;
constexpr int kLoteProcessadoRec = 104;
constexpr int kPausaMinimaRec = 1000;  // milliseconds
}  // namespace

// ---- what both receipt queries share

TNFeServicoRecibo::TNFeServicoRecibo(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeServicoDocumentos(AOwner, ANotasFiscais, TLayOut::LayNfeRetRecepcao, TLayOut::LayNfeRetAutorizacao),
      FNFeRetorno(std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe"))) {}

TNFeServicoRecibo::~TNFeServicoRecibo() = default;

void TNFeServicoRecibo::LimparRecibo() {
  LimparRetorno();
  cMsg = 0;
  xMsg.clear();
  FNFeRetorno = std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe"));
}

void TNFeServicoRecibo::DefinirServicoEAction() {
  DefinirNomesPorLayout(QStringLiteral("NfeRetRecepcao2"), QStringLiteral("NfeRetAutorizacao"),
                        QStringLiteral("NFeRetAutorizacao4"), QStringLiteral("nfeRetAutorizacaoLote"));
}

void TNFeServicoRecibo::DefinirParamsIntegrador() {
  TNFeWebService::DefinirParamsIntegrador();
  DefinirMetodoIntegrador(VersaoDFToStr(FPConfiguracoesNFe.Geral().VersaoDF), QStringLiteral("NfeRetAutorizacaoLote12"));
}

void TNFeServicoRecibo::DefinirDadosMsg() {
  TConsReciDFe pedido(VersaoServico, QStringLiteral("xmlns=\"") + FPVAZaNFe.GetNameSpaceURI() + u'"',
                      QStringLiteral("NFe"));
  pedido.tpAmb = TpAmb;
  pedido.nRec = Recibo;
  CopiarOpcoesGerador(pedido.Gerador.Opcoes);
  pedido.GerarXML();
  DadosMsg = pedido.Gerador.ArquivoFormatoXML;
}

int TNFeServicoRecibo::LerRetornoRecibo() {
  ExtrairRetWS({QStringLiteral("nfeRetAutorizacaoResult"), QStringLiteral("nfeRetAutorizacaoLoteResult"),
                QStringLiteral("nfeResultMsg"), QStringLiteral("nfeRetRecepcao2Result")});
  TRetConsReciDFe& ret = *FNFeRetorno;
  ret.Leitor.Arquivo = RetWSParaLeitura();
  ret.LerXML();
  CopiarRetorno(ret);
  cMsg = ret.cMsg;
  xMsg = ret.xMsg;
  return cStat;
}

// ---- the query that waits and repeats

TNFeRetRecepcao::TNFeRetRecepcao(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeServicoRecibo(AOwner, ANotasFiscais) {
  TNFeRetRecepcao::Clear();
}

// The protocols of the previous answer are taken off their documents
// first, so a document never keeps a protocol the next answer lacks.
void TNFeRetRecepcao::DesfazerAnexos() {
  const TProtDFeCollection& protocolos = FNFeRetorno->ProtDFe;
  for (int i = 0; i < protocolos.Count(); ++i) {
    const QString digitos = ExtrairDigitos(protocolos.Items(i).chDFe);
    for (int j = 0; j < FNotasFiscais.Count(); ++j) {
      NotaFiscal& nota = FNotasFiscais.Items(j);
      if (nota.NumID() != digitos) continue;
      TProcNFe& proc = nota.NFe().procNFe;
      proc.verAplic.clear();
      proc.chNFe.clear();
      proc.dhRecbto = {};
      proc.nProt.clear();
      proc.digVal.clear();
      proc.cStat = 0;
      proc.xMotivo.clear();
    }
  }
}

void TNFeRetRecepcao::Clear() {
  TNFeWebService::Clear();
  PrepararServicoNFe(*this, TStatusVAZaNFe::stNFeRetRecepcao, TLayOut::LayNfeRetRecepcao, "ped-rec", "pro-rec");
  DesfazerAnexos();
  LimparRecibo();
  Protocolo.clear();
  ChaveNFe.clear();
}

bool TNFeRetRecepcao::Executar() {
  FPVAZaNFe.SetStatus(TStatusVAZaNFe::stNFeRetRecepcao);
  const TWebServicesConf& ws = FPConfiguracoesNFe.WebServices();
  bool emProcessamento = false;
  try {
    Relogio::Dormir(static_cast<int>(ws.AguardarConsultaRet));
    const int pausa = std::max(static_cast<int>(ws.IntervaloTentativas()), kPausaMinimaRec);
    emProcessamento = TNFeWebService::Executar();
    for (int repeticoes = 0; emProcessamento && repeticoes < ws.Tentativas(); ++repeticoes) {
      Relogio::Dormir(pausa);
      emProcessamento = TNFeWebService::Executar();
    }
  } catch (...) {
    FPVAZaNFe.SetStatus(TStatusVAZaNFe::stIdle);
    throw;
  }
  FPVAZaNFe.SetStatus(TStatusVAZaNFe::stIdle);
  if (FNFeRetorno->cStat != kLoteProcessadoRec) return false;
  return AnexarProtocolos();
}

// "Repeat" while the batch is still in process.
bool TNFeRetRecepcao::TratarResposta() { return LerRetornoRecibo() == kLoteEmProcessamentoRec; }

void TNFeRetRecepcao::FinalizarServico() {
  FPVAZaNFe.SSL().SetSSLType(FOldSSLType);
  HeaderElement = FOldHeaderElement;
}

bool TNFeRetRecepcao::AnexarProtocolos() {
  const TProtDFeCollection& protocolos = FNFeRetorno->ProtDFe;
  if (protocolos.Count() > 0) {
    Msg = protocolos.Items(0).xMotivo;
    xMotivo = Msg;
  }
  for (int i = 0; i < protocolos.Count(); ++i) {
    const TProtDFeCollectionItem& prot = protocolos.Items(i);
    NotaFiscal* nota = NotaDaChave(prot.chDFe);
    if (!nota) continue;
    ConferirDigest(*nota, prot.digVal, false);
    TProcNFe& proc = nota->NFe().procNFe;
    proc.tpAmb = prot.tpAmb;
    proc.verAplic = prot.verAplic;
    proc.chNFe = prot.chDFe;
    proc.dhRecbto = prot.dhRecbto;
    proc.nProt = prot.nProt;
    proc.digVal = prot.digVal;
    proc.cStat = prot.cStat;
    proc.xMotivo = prot.xMotivo;
    if (TVAZaNFe::CstatProcessado(prot.cStat)) GravarNotaAutorizada(*nota, prot.XMLprotDFe);
  }
  bool algumaConfirmada = false;
  QString naoConfirmadas;
  for (int j = 0; j < FNotasFiscais.Count(); ++j) {
    const NotaFiscal& nota = FNotasFiscais.Items(j);
    if (nota.Confirmada()) {
      algumaConfirmada = true;
      continue;
    }
    naoConfirmadas += QString::number(nota.NFe().Ide.nNF) + QStringLiteral("->") + QString::number(nota.cStat()) +
                      u'-' + nota.Msg() + QStringLiteral("\r\n");
  }
  if (!naoConfirmadas.isEmpty()) Msg = QStringLiteral("Nota(s) não confirmadas:\r\n") + naoConfirmadas;
  if (protocolos.Count() > 0) {
    ChaveNFe = protocolos.Items(0).chDFe;
    Protocolo = protocolos.Items(0).nProt;
    cStat = protocolos.Items(0).cStat;
  }
  return algumaConfirmada;
}

QString TNFeRetRecepcao::GerarMsgLog() {
  return QStringLiteral("Versão Layout: %1 \r\nAmbiente: %2 \r\nVersão Aplicativo: %3 \r\nRecibo: %4 \r\n"
                        "Status Código: %5 \r\nStatus Descrição: %6 \r\nUF: %7 \r\ncMsg: %8 \r\nxMsg: %9 \r\n")
      .arg(FNFeRetorno->versao, TipoAmbienteToStr(FNFeRetorno->tpAmb), FNFeRetorno->verAplic, FNFeRetorno->nRec,
           QString::number(FNFeRetorno->cStat), FNFeRetorno->xMotivo, CodigoIBGEParaUF(FNFeRetorno->cUF),
           QString::number(FNFeRetorno->cMsg), FNFeRetorno->xMsg);
}

QString TNFeRetRecepcao::GerarPrefixoArquivo() { return Recibo.trimmed(); }

// ---- the single query

TNFeRecibo::TNFeRecibo(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais) : TNFeServicoRecibo(AOwner, ANotasFiscais) {
  TNFeRecibo::Clear();
}

void TNFeRecibo::Clear() {
  TNFeWebService::Clear();
  PrepararServicoNFe(*this, TStatusVAZaNFe::stNFeRecibo, TLayOut::LayNfeRetRecepcao, "ped-rec", "pro-rec");
  LimparRecibo();
}

bool TNFeRecibo::TratarResposta() { return LerRetornoRecibo() == kLoteProcessadoRec; }

QString TNFeRecibo::GerarMsgLog() {
  return QStringLiteral("Versão Layout: %1 \r\nAmbiente: %2 \r\nVersão Aplicativo: %3 \r\nRecibo: %4 \r\n"
                        "Status Código: %5 \r\nStatus Descrição: %6 \r\nUF: %7 \r\n")
      .arg(FNFeRetorno->versao, TipoAmbienteToStr(FNFeRetorno->tpAmb), FNFeRetorno->verAplic, FNFeRetorno->nRec,
           QString::number(FNFeRetorno->cStat), FNFeRetorno->xMotivo, CodigoIBGEParaUF(FNFeRetorno->cUF));
}
