// The generic send: a message the caller built, to the URL and action the
// caller gives; the answer's SOAP body comes back in RetWS.
#include "nfe/model/leitor.h"
#include "nfe/model/rotinas_xml.h"
#include "nfe/services/servicos_nfe.h"

TNFeEnvioWebService::TNFeEnvioWebService(TVAZaNFe& AOwner) : TNFeWebService(AOwner) { TNFeEnvioWebService::Clear(); }

void TNFeEnvioWebService::Clear() {
  TNFeWebService::Clear();
  Status = TStatusVAZaNFe::stEnvioWebService;
  FVersao.clear();
}

void TNFeEnvioWebService::DefinirURL() { URL = URLEnvio; }

void TNFeEnvioWebService::DefinirServicoEAction() {
  SoapAction = SoapActionEnvio;
  Servico = SoapActionEnvio;
}

void TNFeEnvioWebService::DefinirDadosMsg() {
  TLeitor leitor;
  leitor.Arquivo = XMLEnvio;
  leitor.Grupo = XMLEnvio;
  FVersao = leitor.rAtributo(QStringLiteral("versao"));
  DadosMsg = XMLEnvio;
}

QString TNFeEnvioWebService::GerarVersaoDadosSoap() {
  return QStringLiteral("<versaoDados>") + FVersao + QStringLiteral("</versaoDados>");
}

bool TNFeEnvioWebService::TratarResposta() {
  RetWS = ConteudoElemento(RetornoWS, QStringLiteral("soap:Body"));
  VerificarSemResposta();
  return true;
}

QString TNFeEnvioWebService::GerarMsgErro(const std::exception&) {
  return QStringLiteral("WebService: ") + Servico + QStringLiteral("\r\n- Inativo ou Inoperante tente novamente.");
}
