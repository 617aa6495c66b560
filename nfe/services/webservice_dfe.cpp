#include "nfe/services/webservice_dfe.h"

#include <cxxabi.h>

#include <QByteArray>
#include <QStringList>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "foundation/dialogos.h"
#include "foundation/relogio.h"
#include "nfe/model/configuracoes.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/model/fuso_horario.h"
#include "nfe/model/gerador.h"
#include "nfe/model/rotinas_xml.h"
#include "nfe/services/componente_dfe.h"

namespace {
const QString kQuebraWsDfe = QStringLiteral("\r\n");

bool TemAssinaturaWsDfe(const QString& texto) { return texto.contains(QStringLiteral("<signature"), Qt::CaseInsensitive); }

QString MensagemWsDfe(const std::exception& e) {
  if (const auto* meu = dynamic_cast<const tMeuErro*>(&e)) return meu->Mensagem();
  return QString::fromUtf8(e.what());
}

// The seventh line of the integrator's answer: Base64 when it is valid
// Base64, else the text itself.
QString DecodificarRespostaIntegradorWsDfe(const QString& linha) {
  const QByteArray bytes = linha.trimmed().toLatin1();
  if (bytes.isEmpty() || bytes.size() % 4 != 0) return linha;
  const auto r = QByteArray::fromBase64Encoding(bytes, QByteArray::AbortOnBase64DecodingErrors);
  return r ? QString::fromUtf8(r.decoded) : linha;
}
}  // namespace

TDFeWebService::TDFeWebService(TVAZaDFe* AOwner)
    : SoapVersion(QStringLiteral("soap12")),
      SoapEnvelopeAtributtes(QStringLiteral("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                            "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"")),
      HeaderElement(QStringLiteral("nfeCabecMsg")),
      BodyElement(QStringLiteral("nfeDadosMsg")),
      FPDFeOwner(AOwner),
      FPConfiguracoes(AOwner ? &AOwner->Configuracoes() : nullptr) {
  TDFeWebService::Clear();
}

TDFeWebService::~TDFeWebService() = default;

QString TDFeWebService::ClassName() const {
  const char* bruto = typeid(*this).name();
  int estado = 0;
  std::unique_ptr<char, void (*)(void*)> nome(abi::__cxa_demangle(bruto, nullptr, nullptr, &estado), std::free);
  QString texto = QString::fromLatin1(estado == 0 && nome ? nome.get() : bruto);
  const qsizetype fim = texto.lastIndexOf(QStringLiteral("::"));
  return fim >= 0 ? texto.mid(fim + 2) : texto;
}

void TDFeWebService::Clear() {
  DadosMsg.clear();
  RetornoWS.clear();
  RetWS.clear();
  Msg.clear();
  if (UsaIntegrador()) FPDFeOwner->Integrador->Clear();
}

bool TDFeWebService::UsaIntegrador() const { return FPDFeOwner && FPDFeOwner->Integrador; }

void TDFeWebService::CopiarOpcoesGerador(TGeradorOpcoes& Opcoes) const {
  if (!FPConfiguracoes) return;
  const TGeralConf& geral = FPConfiguracoes->Geral();
  Opcoes.FormatoAlerta = geral.FormatoAlerta();
  Opcoes.RetirarAcentos = geral.RetirarAcentos;
  Opcoes.RetirarEspacos = geral.RetirarEspacos;
  Opcoes.IdentarXML = geral.IdentarXML;
  Opcoes.QuebraLinha = FPConfiguracoes->WebServices().QuebradeLinha;
  PegarTimeZoneConf().Assign(FPConfiguracoes->WebServices().TimeZoneConf());
}

bool TDFeWebService::Executar() {
  FazerLog(QStringLiteral("Inicio ") + ClassName(), false);
  InicializarServico();
  bool resultado = false;
  try {
    DefinirDadosMsg();
    if (UsaIntegrador()) DefinirParamsIntegrador();
    DefinirEnvelopeSoap();
    SalvarEnvio();
    try {
      EnviarDados();
      try {
        resultado = TratarResposta();
      } catch (...) {
        FazerLog(GerarMsgLog(), true);
        SalvarResposta();
        throw;
      }
      FazerLog(GerarMsgLog(), true);
      SalvarResposta();
    } catch (const std::exception& e) {
      resultado = false;
      GerarException(GerarMsgErro(e), &e);
    }
  } catch (...) {
    FinalizarServico();
    throw;
  }
  FinalizarServico();
  return resultado;
}

void TDFeWebService::FazerLog(const QString& Msg, bool Exibir) {
  if (Msg.isEmpty() || !FPDFeOwner) return;
  bool tratado = false;
  FPDFeOwner->FazerLog(Msg, tratado);
  if (!tratado && Exibir && FPConfiguracoes && FPConfiguracoes->WebServices().Visualizar)
    DialogosAtuais().Mensagem(QString(), Msg, 4, 1);
}

void TDFeWebService::GerarException(const QString& Msg, const std::exception* E) {
  if (FPDFeOwner) {
    FPDFeOwner->GerarException(Msg, E);
    return;
  }
  throw EVAZaDFeException::CreateDef(E ? Msg + kQuebraWsDfe + MensagemWsDfe(*E) : Msg);
}

void TDFeWebService::NaoImplementado(const char* passo) {
  GerarException(QString::fromLatin1(passo) + QStringLiteral(" não implementado para: ") + ClassName());
}

void TDFeWebService::InicializarServico() {
  Clear();
  DefinirURL();
  if (URL.isEmpty()) GerarException(QStringLiteral("URL não definida para: ") + ClassName());
  DefinirServicoEAction();
  if (Servico.isEmpty()) GerarException(QStringLiteral("Servico não definido para: ") + ClassName());
  if (SoapAction.isEmpty()) GerarException(QStringLiteral("SoapAction não definido para: ") + ClassName());
  if (SoapAction == QLatin1String("*")) SoapAction.clear();
}

void TDFeWebService::DefinirServicoEAction() {
  Servico.clear();
  SoapAction.clear();
  NaoImplementado("DefinirServicoEAction");
}

void TDFeWebService::DefinirURL() { NaoImplementado("DefinirURL"); }

void TDFeWebService::DefinirDadosMsg() {
  DadosMsg.clear();
  NaoImplementado("DefinirDadosMsg");
}

void TDFeWebService::DefinirParamsIntegrador() {
  if (!UsaIntegrador()) return;
  TVAZaIntegrador& integrador = *FPDFeOwner->Integrador;
  integrador.Clear();
  integrador.SetParametro(QStringLiteral("versaoDados"), VersaoServico);
  integrador.SetParametro(QStringLiteral("cUF"), QString::number(FPConfiguracoes->WebServices().UFCodigo()));
}

void TDFeWebService::DefinirEnvelopeSoap() {
  const QString& p = SoapVersion;
  const QString xmlns = QStringLiteral(" xmlns=\"") + Servico + u'"';
  QString texto = u'<' + p + QStringLiteral(":Envelope ") + SoapEnvelopeAtributtes + u'>';
  if (!HeaderElement.isEmpty())
    texto += u'<' + p + QStringLiteral(":Header><") + HeaderElement + xmlns + u'>' + GerarCabecalhoSoap() +
             QStringLiteral("</") + HeaderElement + QStringLiteral("></") + p + QStringLiteral(":Header>");
  texto += u'<' + p + QStringLiteral(":Body><") + BodyElement + xmlns + u'>' + DadosMsg + QStringLiteral("</") +
           BodyElement + QStringLiteral("></") + p + QStringLiteral(":Body></") + p + QStringLiteral(":Envelope>");
  EnvelopeSoap = texto;
}

// The message under ".xml" when documents are saved, the envelope under
// "-soap.xml" when web-service traffic is saved.
void TDFeWebService::Salvar(const QString& parte, const QString& conteudoXml, const QString& conteudoSoap,
                            bool jaEmUtf8) {
  if (parte.isEmpty() || !FPDFeOwner) return;
  const QString prefixo = GerarPrefixoArquivo() + u'-' + parte;
  if (FPConfiguracoes->Geral().Salvar)
    FPDFeOwner->Gravar(prefixo + QStringLiteral(".xml"), conteudoXml, {}, jaEmUtf8 || TemAssinaturaWsDfe(conteudoXml));
  if (FPConfiguracoes->WebServices().Salvar)
    FPDFeOwner->Gravar(prefixo + QStringLiteral("-soap.xml"), conteudoSoap, {},
                       jaEmUtf8 || TemAssinaturaWsDfe(conteudoSoap));
}

// A signed request counts as already UTF-8; answers always do.
void TDFeWebService::SalvarEnvio() { Salvar(ArqEnv, DadosMsg, EnvelopeSoap, false); }

void TDFeWebService::SalvarResposta() { Salvar(ArqResp, RetWS, RetornoWS, true); }

void TDFeWebService::EnviarDados() {
  RetWS.clear();
  RetornoWS.clear();
  if (FPDFeOwner) {
    const TCertificadosConf& cert = FPConfiguracoes->Certificados();
    const bool temCertificado = !cert.NumeroSerie().isEmpty() || !cert.DadosPFX().isEmpty() ||
                                !cert.ArquivoPFX().isEmpty();
    if (temCertificado && cert.VerificarValidade) {
      const QDateTime vencimento = FPDFeOwner->SSL().CertDataVenc();
      if (Relogio::Agora() > vencimento)
        throw EVAZaDFeException(QStringLiteral("Data de Validade do Certificado já expirou: ") +
                                vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    }
  }
  if ((MimeType.isEmpty() || MimeType.contains(QStringLiteral("xml"), Qt::CaseInsensitive)) &&
      !TemAssinaturaWsDfe(EnvelopeSoap))
    EnvelopeSoap = QString::fromUtf8(ConverterParaUTF8(EnvelopeSoap));

  bool retentar = true;
  while (retentar) {
    retentar = false;
    bool tratado = false;
    RetWS.clear();
    RetornoWS.clear();
    int httpResultCode = 0;
    int internalErrorCode = 0;
    try {
      TransmitirUmaVez(httpResultCode, internalErrorCode);
    } catch (...) {
      if (FPDFeOwner && FPDFeOwner->OnTransmitError)
        FPDFeOwner->OnTransmitError(httpResultCode, internalErrorCode, URL, EnvelopeSoap, SoapAction, retentar,
                                    tratado);
      if (!retentar && !tratado) throw;
    }
  }
}

void TDFeWebService::TransmitirUmaVez(int& httpResultCode, int& internalErrorCode) {
  if (FPDFeOwner && FPDFeOwner->OnTransmit) {
    FPDFeOwner->OnTransmit(EnvelopeSoap, URL, SoapAction, MimeType, RetornoWS, httpResultCode, internalErrorCode);
    if (internalErrorCode != 0) throw EVAZaDFeException(QStringLiteral("Erro ao Transmitir"));
    return;
  }
  if (UsaIntegrador()) {
    TransmitirPeloIntegrador();
    return;
  }
  if (!FPDFeOwner) throw EVAZaDFeException(QStringLiteral("Erro ao Transmitir"));
  TDFeSSL& ssl = FPDFeOwner->SSL();
  try {
    RetornoWS = ssl.Enviar(EnvelopeSoap, URL, SoapAction, MimeType);
  } catch (...) {
    httpResultCode = ssl.HTTPResultCode();
    internalErrorCode = ssl.InternalErrorCode();
    throw;
  }
  httpResultCode = ssl.HTTPResultCode();
  internalErrorCode = ssl.InternalErrorCode();
}

void TDFeWebService::TransmitirPeloIntegrador() {
  TVAZaIntegrador& integrador = *FPDFeOwner->Integrador;
  integrador.SetParametro(QStringLiteral("dados"), QString::fromLatin1(EnvelopeSoap.toUtf8().toBase64()));
  const QStringList resposta = integrador.Enviar();
  if (resposta.size() < 2) throw EVAZaDFeException(QStringLiteral("Resposta do Integrador inválida"));
  if (resposta.size() < 7) throw EVAZaDFeException(resposta.size() > 2 ? resposta[2] : QString());
  RetornoWS = DecodificarRespostaIntegradorWsDfe(resposta[6]);
}

bool TDFeWebService::TratarResposta() {
  NaoImplementado("TratarResposta");
  return false;
}

void TDFeWebService::FinalizarServico() {}

void TDFeWebService::VerificarSemResposta() {
  if (!RetWS.isEmpty()) return;
  QString texto = QStringLiteral("Erro ao obter resposta do webservice.");
  if (!RetornoWS.isEmpty()) texto += kQuebraWsDfe + RetornoWS;
  throw EVAZaDFeException(texto);
}

QString TDFeWebService::GerarPrefixoWsdl() {
  return (FPDFeOwner ? FPDFeOwner->GetNameSpaceURI() : QString()) + QStringLiteral("/wsdl/");
}

void TDFeWebService::AssinarXML(const QString& ConteudoXML, const QString& docElement, const QString& infElement,
                                const QString& MsgErro, const QString& SignatureNode,
                                const QString& SelectionNamespaces, const QString& IdSignature) {
  try {
    if (!FPDFeOwner) throw EVAZaDFeException(QStringLiteral("Componente não associado"));
    DadosMsg = FPDFeOwner->SSL().Assinar(ConteudoXML, docElement, infElement, SignatureNode, SelectionNamespaces,
                                         IdSignature);
  } catch (const std::exception& e) {
    GerarException(MsgErro + (MsgErro.isEmpty() ? QString() : kQuebraWsDfe) + MensagemWsDfe(e));
  }
}

QString TDFeWebService::GerarMsgLog() { return {}; }

QString TDFeWebService::GerarMsgErro(const std::exception&) { return {}; }

QString TDFeWebService::GerarCabecalhoSoap() { return GerarUFSoap() + GerarVersaoDadosSoap(); }

QString TDFeWebService::GerarVersaoDadosSoap() {
  NaoImplementado("GerarVersaoDadosSoap");
  return {};
}

QString TDFeWebService::GerarUFSoap() {
  return QStringLiteral("<cUF>") + QString::number(FPConfiguracoes ? FPConfiguracoes->WebServices().UFCodigo() : 0) +
         QStringLiteral("</cUF>");
}

QString TDFeWebService::GerarPrefixoArquivo() { return Relogio::Agora().toString(QStringLiteral("yyyyMMddHHmmss")); }
