// The taxpayer registry query: the request from the party's identifier,
// the answer's establishments kept in RetConsCad.
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/estados.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/cons_cad.h"
#include "nfe/services/servicos_nfe.h"
#include "nfe/services/servicos_nfe_apoio.h"

TNFeConsultaCadastro::TNFeConsultaCadastro(TVAZaNFe& AOwner) : TNFeWebService(AOwner) {
  TNFeConsultaCadastro::Clear();
}

TNFeConsultaCadastro::~TNFeConsultaCadastro() = default;

void TNFeConsultaCadastro::Clear() {
  TNFeWebService::Clear();
  PrepararServicoNFe(*this, TStatusVAZaNFe::stNFeCadastro, TLayOut::LayNfeCadastro, "ped-cad", "cad");
  versao.clear();
  verAplic.clear();
  cStat = 0;
  xMotivo.clear();
  dhCons = {};
  cUF = FPConfiguracoesNFe.WebServices().UFCodigo();
  retConsCad_ = std::make_unique<TRetConsCad>();
}

void TNFeConsultaCadastro::SetIE(const QString& valor) {
  FIE = valor;
  if (valor.isEmpty()) return;
  FCNPJ.clear();
  FCPF.clear();
}

void TNFeConsultaCadastro::SetCNPJ(const QString& valor) {
  FCNPJ = valor;
  if (valor.isEmpty()) return;
  FIE.clear();
  FCPF.clear();
}

void TNFeConsultaCadastro::SetCPF(const QString& valor) {
  FCPF = valor;
  if (valor.isEmpty()) return;
  FIE.clear();
  FCNPJ.clear();
}

bool TNFeConsultaCadastro::CorpoDeMatoGrosso() const {
  return FPConfiguracoesNFe.Geral().VersaoDF > TnfVersaoDF::ve310 && UF.toUpper() == QLatin1String("MT");
}

void TNFeConsultaCadastro::InicializarServico() {
  TNFeWebService::InicializarServico();
  FOldBodyElement = BodyElement;
  if (CorpoDeMatoGrosso()) BodyElement = QStringLiteral("consultaCadastro");
}

void TNFeConsultaCadastro::FinalizarServico() {
  TNFeWebService::FinalizarServico();
  BodyElement = FOldBodyElement;
}

void TNFeConsultaCadastro::DefinirURL() {
  VersaoServico.clear();
  URL.clear();
  Servico.clear();
  SoapAction.clear();
  if (UF.isEmpty()) UF = FPConfiguracoesNFe.WebServices().UF();
  const EnderecoServicoNFe e = EnderecoNaAutoridadeNFe(FPVAZaNFe, Layout, UF.toUpper());
  URL = e.URL;
  Servico = e.Servico;
  SoapAction = e.SoapAction;
  VersaoServico = e.VersaoServico;
}

void TNFeConsultaCadastro::DefinirServicoEAction() {
  const bool layout4 = FPConfiguracoesNFe.Geral().VersaoDF >= TnfVersaoDF::ve400;
  DefinirServicoPadrao(layout4 ? QStringLiteral("CadConsultaCadastro4") : QStringLiteral("CadConsultaCadastro2"),
                       QStringLiteral("consultaCadastro"));
}

void TNFeConsultaCadastro::DefinirParamsIntegrador() {
  TNFeWebService::DefinirParamsIntegrador();
  if (!UsaIntegrador()) return;
  TVAZaIntegrador& integrador = *FPVAZaNFe.Integrador;
  integrador.SetParametro(QStringLiteral("versaoDados"), VersaoDFToStr(FPConfiguracoesNFe.Geral().VersaoDF));
  integrador.SetMetodo(QStringLiteral("CadConsultaCadastro2Soap12"),
                       FPConfiguracoesNFe.WebServices().Ambiente == TnfTipoAmbiente::taHomologacao);
}

QString TNFeConsultaCadastro::GerarUFSoap() {
  return QStringLiteral("<cUF>") + QString::number(ConverterUFCodigo(UF.toUpper())) + QStringLiteral("</cUF>");
}

// The state goes in upper case: the layout knows no other form.
void TNFeConsultaCadastro::DefinirDadosMsg() {
  TConsCad pedido;
  pedido.UF = UF.toUpper();
  pedido.IE = FIE;
  pedido.CNPJ = FCNPJ;
  pedido.CPF = FCPF;
  pedido.Versao = VersaoServico;
  CopiarOpcoesGerador(pedido.Gerador.Opcoes);
  pedido.GerarXML();
  DadosMsg = pedido.Gerador.ArquivoFormatoXML;
  if (CorpoDeMatoGrosso()) DadosMsg = QStringLiteral("<nfeDadosMsg>") + DadosMsg + QStringLiteral("</nfeDadosMsg>");
}

bool TNFeConsultaCadastro::TratarResposta() {
  ExtrairRetWS({QStringLiteral("consultaCadastro2Result"), QStringLiteral("nfeResultMsg"),
                QStringLiteral("consultaCadastro4Result")});
  TRetConsCad& ret = *retConsCad_;
  ret.Leitor.Arquivo = RetWSParaLeitura();
  ret.LerXML();
  versao = ret.versao;
  verAplic = ret.verAplic;
  cStat = ret.cStat;
  xMotivo = ret.xMotivo;
  dhCons = ret.dhCons;
  cUF = ret.cUF;
  Msg = xMotivo;
  return cStat == 111 || cStat == 112;
}

QString TNFeConsultaCadastro::GerarMsgLog() {
  return QStringLiteral("Versão Layout: %1 \r\nVersão Aplicativo: %2 \r\nStatus Código: %3 \r\nStatus Descrição: %4 "
                        "\r\nUF: %5 \r\nConsulta: %6 \r\n")
      .arg(versao, verAplic, QString::number(cStat), xMotivo, CodigoIBGEParaUF(cUF), DataHoraLog(dhCons));
}
