// The NFC-e security code administration: the request from the service's
// fields, the codes of the answer kept in retAdmCSCNFCe.
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/adm_csc_nfce.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/servicos_nfe.h"
#include "nfe/services/servicos_nfe_apoio.h"

TAdministrarCSCNFCe::TAdministrarCSCNFCe(TVAZaNFe& AOwner) : TNFeWebService(AOwner) { TAdministrarCSCNFCe::Clear(); }

TAdministrarCSCNFCe::~TAdministrarCSCNFCe() = default;

void TAdministrarCSCNFCe::Clear() {
  TNFeWebService::Clear();
  PrepararServicoNFe(*this, TStatusVAZaNFe::stAdmCSCNFCe, TLayOut::LayAdministrarCSCNFCe, "ped-csc", "csc");
  retAdmCSCNFCe_ = std::make_unique<TRetAdmCSCNFCe>();
}

// The same names for every layout version.
void TAdministrarCSCNFCe::DefinirServicoEAction() {
  Servico = GerarPrefixoWsdl() + QStringLiteral("CscNFCe");
  SoapAction = Servico + QStringLiteral("/admCscNFCe");
}

void TAdministrarCSCNFCe::DefinirDadosMsg() {
  TAdmCSCNFCe pedido;
  pedido.tpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
  pedido.raizCNPJ = RaizCNPJ;
  pedido.indOP = indOP;
  pedido.idCsc = idCsc;
  pedido.codigoCsc = codigoCsc;
  pedido.Versao = VersaoServico;
  CopiarOpcoesGerador(pedido.Gerador.Opcoes);
  pedido.GerarXML();
  DadosMsg = pedido.Gerador.ArquivoFormatoXML;
}

bool TAdministrarCSCNFCe::TratarResposta() {
  ExtrairRetWS({QStringLiteral("cscNFCeResult"), QStringLiteral("nfeResultMsg")});
  TRetAdmCSCNFCe& ret = *retAdmCSCNFCe_;
  ret.Leitor.Arquivo = RetWSParaLeitura();
  ret.LerXml();
  Msg = ret.xMotivo;
  return ret.cStat >= 150 && ret.cStat <= 153;
}

QString TAdministrarCSCNFCe::GerarMsgLog() {
  const TRetAdmCSCNFCe& ret = *retAdmCSCNFCe_;
  return QStringLiteral("Versão Layout: %1 \r\nAmbiente: %2 \r\nStatus Código: %3 \r\nStatus Descrição: %4 \r\n")
      .arg(ret.versao, TipoAmbienteToStr(ret.tpAmb), QString::number(ret.cStat), ret.xMotivo);
}

QString TAdministrarCSCNFCe::GerarMsgErro(const std::exception&) {
  return QStringLiteral("WebService Administrar CSC da NFC-e:\r\n- Inativo ou Inoperante tente novamente.");
}
