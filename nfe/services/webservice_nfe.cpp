#include "nfe/services/webservice_nfe.h"

#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/services/componente_nfe.h"

TNFeWebService::TNFeWebService(TVAZaNFe& AOwner)
    : TDFeWebService(&AOwner), FPVAZaNFe(AOwner), FPConfiguracoesNFe(AOwner.Configuracoes()) {
  TNFeWebService::Clear();
}

void TNFeWebService::Clear() {
  TDFeWebService::Clear();
  Status = TStatusVAZaNFe::stIdle;
  FPVAZaNFe.SSL().UseCertificateHTTP = true;
}

void TNFeWebService::InicializarServico() {
  TDFeWebService::InicializarServico();
  FOldSSLType = FPVAZaNFe.SSL().SSLType();
  FOldHeaderElement = HeaderElement;
  if (FPConfiguracoesNFe.Geral().VersaoDF > TnfVersaoDF::ve310) HeaderElement.clear();
  FPVAZaNFe.SetStatus(Status);
}

void TNFeWebService::DefinirURL() {
  VersaoServico.clear();
  URL.clear();
  Servico.clear();
  SoapAction.clear();
  double versao = 0;
  FPVAZaNFe.LerServicoDeParams(Layout, versao, URL, Servico, SoapAction);
  VersaoServico = NumeroParaTexto(versao, QStringLiteral("0.00"));
}

void TNFeWebService::DefinirServicoPadrao(const QString& nomeServico, const QString& operacao) {
  const QString wsdl = GerarPrefixoWsdl();
  if (FPConfiguracoesNFe.Geral().VersaoDF >= TnfVersaoDF::ve400) {
    if (Servico.isEmpty()) Servico = wsdl + nomeServico;
    if (SoapAction.isEmpty()) SoapAction = Servico + u'/' + operacao;
    return;
  }
  Servico = wsdl + nomeServico;
  SoapAction = Servico;
}

void TNFeWebService::DefinirParamsIntegrador() {
  TDFeWebService::DefinirParamsIntegrador();
  if (UsaIntegrador())
    FPVAZaNFe.Integrador->SetNomeComponente(ModeloDFParaPrefixo(FPConfiguracoesNFe.Geral().ModeloDF()).toUpper());
}

// NF-e messages go through the facade even with an integrator attached.
void TNFeWebService::EnviarDados() {
  if (!UsaIntegrador() || FPConfiguracoesNFe.Geral().ModeloDF() != TnfModeloDF::moNFe) {
    TDFeWebService::EnviarDados();
    return;
  }
  TVAZaIntegrador* integrador = FPVAZaNFe.Integrador;
  FPVAZaNFe.Integrador = nullptr;
  try {
    TDFeWebService::EnviarDados();
  } catch (...) {
    FPVAZaNFe.Integrador = integrador;
    throw;
  }
  FPVAZaNFe.Integrador = integrador;
}

void TNFeWebService::FinalizarServico() {
  FPVAZaNFe.SSL().SetSSLType(FOldSSLType);
  HeaderElement = FOldHeaderElement;
  FPVAZaNFe.SetStatus(TStatusVAZaNFe::stIdle);
}

QString TNFeWebService::GerarVersaoDadosSoap() {
  if (VersaoServico.isEmpty()) VersaoServico = FPVAZaNFe.LerVersaoDeParams(Layout);
  return QStringLiteral("<versaoDados>") + VersaoServico + QStringLiteral("</versaoDados>");
}
