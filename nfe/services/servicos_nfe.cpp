#include "nfe/services/servicos_nfe.h"

#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/evento_nfe.h"
#include "nfe/services/servicos_nfe_apoio.h"

void TNFeServicoComRetorno::LimparRetorno() {
  versao.clear();
  verAplic.clear();
  cStat = 0;
  xMotivo.clear();
  TpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
  cUF = FPConfiguracoesNFe.WebServices().UFCodigo();
}

TNFeConsultaCadastro::TNFeConsultaCadastro(TVAZaNFe& AOwner) : TNFeWebService(AOwner) {
  TNFeConsultaCadastro::Clear();
}

void TNFeConsultaCadastro::Clear() {
  TNFeWebService::Clear();
  PrepararServicoNFe(*this, TStatusVAZaNFe::stNFeCadastro, TLayOut::LayNfeCadastro, "ped-cad", "cad");
  versao.clear();
  verAplic.clear();
  cStat = 0;
  xMotivo.clear();
  dhCons = {};
  cUF = FPConfiguracoesNFe.WebServices().UFCodigo();
}

TAdministrarCSCNFCe::TAdministrarCSCNFCe(TVAZaNFe& AOwner) : TNFeWebService(AOwner) { TAdministrarCSCNFCe::Clear(); }

void TAdministrarCSCNFCe::Clear() {
  TNFeWebService::Clear();
  PrepararServicoNFe(*this, TStatusVAZaNFe::stAdmCSCNFCe, TLayOut::LayAdministrarCSCNFCe, "ped-csc", "csc");
}

TDistribuicaoDFe::TDistribuicaoDFe(TVAZaNFe& AOwner) : TNFeWebService(AOwner) { TDistribuicaoDFe::Clear(); }

void TDistribuicaoDFe::Clear() {
  TNFeWebService::Clear();
  PrepararServicoNFe(*this, TStatusVAZaNFe::stDistDFeInt, TLayOut::LayDistDFeInt, "con-dist-dfe", "dist-dfe");
  BodyElement = QStringLiteral("nfeDistDFeInteresse");
  HeaderElement.clear();
  ListaArqs.clear();
}

TNFeEnvioWebService::TNFeEnvioWebService(TVAZaNFe& AOwner) : TNFeWebService(AOwner) { TNFeEnvioWebService::Clear(); }

void TNFeEnvioWebService::Clear() {
  TNFeWebService::Clear();
  Status = TStatusVAZaNFe::stEnvioWebService;
  Versao.clear();
}
