#include "nfe/services/webservice_nfe.h"

#include <QFile>

#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/estados.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/model/rotinas_xml.h"
#include "nfe/model/texto_xml.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"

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

void TNFeWebService::ExtrairRetWS(const QStringList& elementos) {
  RetWS.clear();
  for (const QString& nome : elementos) {
    RetWS = ConteudoElemento(RetornoWS, nome);
    if (!RetWS.isEmpty()) break;
  }
  VerificarSemResposta();
}

QString TNFeWebService::RetWSParaLeitura() const { return DecodificarTextoXml(RetWS); }

QString TNFeWebService::DataHoraLog(const QDateTime& dataHora) {
  return dataHora.isValid() ? dataHora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

QString TNFeWebService::AutorizadorDoEstado(int cUF) const {
  switch (FPConfiguracoesNFe.Geral().FormaEmissao) {
    case TnfTipoEmissao::teSVCAN: return QStringLiteral("SVC-AN");
    case TnfTipoEmissao::teSVCRS: return QStringLiteral("SVC-RS");
    default: return CUFToUF(cUF);
  }
}

void TNFeWebService::SalvarNotaAutorizada(NotaFiscal& nota, bool porProcessamento, bool processada) {
  const TArquivosConfNFe& arquivos = FPConfiguracoesNFe.Arquivos();
  if (!arquivos.Salvar) return;
  if (porProcessamento && arquivos.SalvarApenasNFeProcessadas && !processada) return;
  bool gravado = false;
  if (!nota.NomeArq.isEmpty() && QFile::exists(nota.NomeArq))
    gravado = FPVAZaNFe.Gravar(nota.NomeArq, nota.XMLOriginal(), {}, true);
  if (!gravado || nota.NomeArq != nota.CalcularNomeArquivoCompleto()) nota.GravarXML();
}

void TNFeWebService::ConferirDigest(const NotaFiscal& nota, const QString& digVal, bool ignorarCaixa) const {
  if (!FPConfiguracoesNFe.Geral().ValidarDigest || digVal.isEmpty()) return;
  const QString& digest = nota.NFe().signature.DigestValue;
  if (digest.compare(digVal, ignorarCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive) != 0)
    throw EVAZaNFeException(QStringLiteral("DigestValue do documento ") + nota.NumID() +
                            QStringLiteral(" não confere."));
}

void TNFeWebService::DefinirMetodoIntegrador(const QString& versaoDados, const QString& metodo) {
  if (!UsaIntegrador()) return;
  TVAZaIntegrador& integrador = *FPVAZaNFe.Integrador;
  integrador.SetParametro(QStringLiteral("versaoDados"), versaoDados);
  integrador.SetMetodo(metodo, FPConfiguracoesNFe.WebServices().Ambiente == TnfTipoAmbiente::taHomologacao);
}

bool TNFeWebService::ServicoAntigoDaBahia() const {
  const TGeralConfNFe& geral = FPConfiguracoesNFe.Geral();
  return FPConfiguracoesNFe.WebServices().UFCodigo() == 29 && geral.ModeloDF() == TnfModeloDF::moNFe &&
         geral.VersaoDF == TnfVersaoDF::ve310 && geral.FormaEmissao == TnfTipoEmissao::teNormal;
}
