#include "nfe/mdfe/webservice_mdfe.h"

#include <QRegularExpression>

#include "nfe/mdfe/componente_mdfe.h"
#include "nfe/model/configuracoes.h"

namespace {
// The answer's root element whole, a namespace prefix accepted.
QString ElementoRespostaMdfe(const QString& texto, const QString& nome) {
  const QRegularExpression inicio(QStringLiteral("<(\\w+:)?") + nome + QStringLiteral("[\\s>]"));
  const QRegularExpressionMatch m = inicio.match(texto);
  if (!m.hasMatch()) return {};
  const QString fim = QStringLiteral("</") + m.captured(1) + nome + u'>';
  const qsizetype ate = texto.indexOf(fim, m.capturedStart());
  return ate < 0 ? QString() : texto.mid(m.capturedStart(), ate + fim.size() - m.capturedStart());
}
}  // namespace

TMDFeWebService::TMDFeWebService(TVAZaMDFe& AOwner, QString nomeServico, QString operacao, QString raizResposta)
    : TDFeWebService(&AOwner),
      owner_(AOwner),
      nomeServico_(std::move(nomeServico)),
      operacao_(std::move(operacao)),
      raizResposta_(std::move(raizResposta)) {
  HeaderElement = QStringLiteral("mdfeCabecMsg");
  BodyElement = QStringLiteral("mdfeDadosMsg");
}

void TMDFeWebService::InicializarServico() {
  owner_.SSL().UseCertificateHTTP = true;
  TDFeWebService::InicializarServico();
}

void TMDFeWebService::DefinirURL() {
  const TWebServicesConf& ws = FPConfiguracoes->WebServices();
  double versao = 3.00;
  URL.clear();
  owner_.LerServicoDeParams(QStringLiteral("MDFe"), ws.UF(), ws.Ambiente, nomeServico_, versao, URL, Servico,
                            SoapAction);
  VersaoServico = QStringLiteral("3.00");
}

void TMDFeWebService::DefinirServicoEAction() {
  if (Servico.isEmpty()) Servico = QStringLiteral("http://www.portalfiscal.inf.br/mdfe/wsdl/") + nomeServico_;
  if (SoapAction.isEmpty()) SoapAction = Servico + u'/' + operacao_;
}

void TMDFeWebService::DefinirDadosMsg() { DadosMsg = Mensagem; }

bool TMDFeWebService::TratarResposta() {
  RetWS = ElementoRespostaMdfe(RetornoWS, raizResposta_);
  VerificarSemResposta();
  return true;
}

QString TMDFeWebService::GerarVersaoDadosSoap() {
  return QStringLiteral("<versaoDados>") + VersaoServico + QStringLiteral("</versaoDados>");
}

QString TMDFeWebService::GerarMsgErro(const std::exception&) {
  return QStringLiteral("WebService ") + nomeServico_ + QStringLiteral(":");
}
