#include "nfe/services/servicos_nfe.h"

#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/evento_nfe.h"

namespace {
// What every service's Clear sets: its status, layout and file name parts.
void PrepararServicoNFe(TNFeWebService& s, TStatusVAZaNFe status, TLayOut layout, const char* env, const char* resp) {
  s.Status = status;
  s.Layout = layout;
  s.ArqEnv = QString::fromLatin1(env);
  s.ArqResp = QString::fromLatin1(resp);
}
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

void TNFeServicoComRetorno::LimparRetorno() {
  versao.clear();
  verAplic.clear();
  cStat = 0;
  xMotivo.clear();
  TpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
  cUF = FPConfiguracoesNFe.WebServices().UFCodigo();
}

TNFeRecepcao::TNFeRecepcao(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeServicoDocumentos(AOwner, ANotasFiscais) {
  TNFeRecepcao::Clear();
}

void TNFeRecepcao::Clear() {
  TNFeWebService::Clear();
  PrepararServicoNFe(*this, TStatusVAZaNFe::stNFeRecepcao, TLayOut::LayNfeRecepcao, "env-lot", "rec");
  LimparRetorno();
  Recibo.clear();
  dhRecbto = {};
}

TNFeRetRecepcao::TNFeRetRecepcao(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeServicoDocumentos(AOwner, ANotasFiscais) {
  TNFeRetRecepcao::Clear();
}

void TNFeRetRecepcao::Clear() {
  TNFeWebService::Clear();
  PrepararServicoNFe(*this, TStatusVAZaNFe::stNFeRetRecepcao, TLayOut::LayNfeRetRecepcao, "ped-rec", "pro-rec");
  LimparRetorno();
}

TNFeRecibo::TNFeRecibo(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais) : TNFeServicoDocumentos(AOwner, ANotasFiscais) {
  TNFeRecibo::Clear();
}

void TNFeRecibo::Clear() {
  TNFeWebService::Clear();
  PrepararServicoNFe(*this, TStatusVAZaNFe::stNFeRecibo, TLayOut::LayNfeRetRecepcao, "ped-rec", "pro-rec");
  LimparRetorno();
}

TNFeConsulta::TNFeConsulta(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeWebService(AOwner), FNotasFiscais(ANotasFiscais) {
  TNFeConsulta::Clear();
}

void TNFeConsulta::Clear() {
  TNFeWebService::Clear();
  PrepararServicoNFe(*this, TStatusVAZaNFe::stNFeConsulta, TLayOut::LayNfeConsulta, "ped-sit", "sit");
  verAplic.clear();
  cStat = 0;
  XMotivo.clear();
  Protocolo.clear();
  DhRecbto = {};
  versao.clear();
  TpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
  cUF = FPConfiguracoesNFe.WebServices().UFCodigo();
}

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
