// The service status query: whether the authority of the configured state
// and environment is working, and its average answer time.
#include <QUrl>
#include <algorithm>
#include <cstdlib>

#include "foundation/relogio.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/enumerados_nfe.h"
#include "nfe/model/estados.h"
#include "nfe/model/fuso_horario.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/cons_stat_serv.h"
#include "nfe/services/servicos_nfe.h"
#include "nfe/services/servicos_nfe_apoio.h"

namespace {
constexpr int kServicoEmOperacaoStatus = 107;
constexpr qint64 kToleranciaRelogioSVRS = 50 * 60;  // seconds
}  // namespace

TNFeStatusServico::TNFeStatusServico(TVAZaNFe& AOwner) : TNFeWebService(AOwner) { TNFeStatusServico::Clear(); }

void TNFeStatusServico::Clear() {
  TNFeWebService::Clear();
  PrepararServicoNFe(*this, TStatusVAZaNFe::stNFeStatusServico, TLayOut::LayNfeStatusServico, "ped-sta", "sta");
  versao.clear();
  verAplic.clear();
  cStat = 0;
  xMotivo.clear();
  dhRecbto = {};
  TMed = 0;
  dhRetorno = {};
  xObs.clear();
  tpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
  cUF = FPConfiguracoesNFe.WebServices().UFCodigo();
}

// Bahia's old NF-e status service has a name and action of its own.
void TNFeStatusServico::DefinirServicoEAction() {
  if (FPConfiguracoesNFe.Geral().VersaoDF >= TnfVersaoDF::ve400) {
    DefinirServicoPadrao(QStringLiteral("NFeStatusServico4"), QStringLiteral("nfeStatusServicoNF"));
    return;
  }
  const bool bahia = ServicoAntigoDaBahia();
  if (bahia) {
    Servico = GerarPrefixoWsdl() + QStringLiteral("NfeStatusServico");
    SoapAction = Servico + QStringLiteral("/NfeStatusServicoNF");
  } else {
    Servico = GerarPrefixoWsdl() + QStringLiteral("NfeStatusServico2");
    SoapAction = Servico;
  }
}

void TNFeStatusServico::DefinirParamsIntegrador() {
  TNFeWebService::DefinirParamsIntegrador();
  DefinirMetodoIntegrador(VersaoDFToStr(FPConfiguracoesNFe.Geral().VersaoDF), QStringLiteral("NfeStatusServico2Soap12"));
}

void TNFeStatusServico::DefinirDadosMsg() {
  TConsStatServ pedido(VersaoServico, QStringLiteral("xmlns=\"") + FPVAZaNFe.GetNameSpaceURI() + u'"', QString(), true);
  pedido.tpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
  pedido.cUF = FPConfiguracoesNFe.WebServices().UFCodigo();
  CopiarOpcoesGerador(pedido.Gerador.Opcoes);
  pedido.GerarXML();
  DadosMsg = pedido.Gerador.ArquivoFormatoXML;
}

QDateTime TNFeStatusServico::CorrigirRecebimentoSVRS(const QDateTime& recebido) const {
  QString urlSVRS;
  try {
    urlSVRS = FPVAZaNFe.LerURLDeParams(FPVAZaNFe.GetNomeModeloDFe(), QStringLiteral("SVRS"),
                                       FPConfiguracoesNFe.WebServices().Ambiente,
                                       LayOutParaServico(TLayOut::LayNfeStatusServico),
                                       VersaoDFParaNumero(FPConfiguracoesNFe.Geral().VersaoDF));
  } catch (const std::exception&) {
    return recebido;  // a table without the shared authority: nothing to recognise
  }
  const QString host = QUrl(urlSVRS).host();
  if (host.isEmpty() || !URL.contains(host, Qt::CaseInsensitive)) return recebido;
  if (std::abs(recebido.secsTo(Relogio::Agora())) <= kToleranciaRelogioSVRS) return recebido;
  if (VerificarHorarioVerao(CodigoIBGEParaUF(cUF), recebido)) return recebido;
  return recebido.addSecs(-60 * 60);
}

bool TNFeStatusServico::TratarResposta() {
  ExtrairRetWS({QStringLiteral("nfeStatusServicoNF2Result"), QStringLiteral("NfeStatusServicoNFResult"),
                QStringLiteral("nfeResultMsg")});
  TRetConsStatServ resposta(QString{});
  resposta.Leitor.Arquivo = RetWSParaLeitura();
  resposta.LerXml();
  versao = resposta.versao;
  tpAmb = resposta.tpAmb;
  verAplic = resposta.verAplic;
  cStat = resposta.cStat;
  xMotivo = resposta.xMotivo;
  cUF = resposta.cUF;
  dhRecbto = resposta.dhRecbto.isValid() ? CorrigirRecebimentoSVRS(resposta.dhRecbto) : resposta.dhRecbto;
  TMed = resposta.tMed;
  dhRetorno = resposta.dhRetorno;
  xObs = resposta.xObs;
  Msg = xMotivo + QStringLiteral("\r\n") + xObs;
  TWebServicesConf& ws = FPConfiguracoesNFe.WebServices();
  if (ws.AjustaAguardaConsultaRet) ws.AguardarConsultaRet = static_cast<unsigned>(std::max(TMed, 0)) * 1000u;
  return cStat == kServicoEmOperacaoStatus;
}

QString TNFeStatusServico::GerarMsgLog() {
  return QStringLiteral("Versão Layout: %1 \r\nAmbiente: %2\r\nVersão Aplicativo: %3 \r\nStatus Código: %4\r\n"
                        "Status Descrição: %5\r\nUF: %6\r\nRecebimento: %7\r\nTempo Médio: %8\r\nRetorno: %9\r\n"
                        "Observação: %10\r\n")
      .arg(versao, TipoAmbienteToStr(tpAmb), verAplic, QString::number(cStat), xMotivo, CodigoIBGEParaUF(cUF),
           DataHoraLog(dhRecbto), QString::number(TMed), DataHoraLog(dhRetorno), xObs);
}

QString TNFeStatusServico::GerarMsgErro(const std::exception&) {
  return QStringLiteral("WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente.");
}
