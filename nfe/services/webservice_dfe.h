#pragma once
// TDFeWebService: one call of a tax-authority web service.  Executar runs
// the steps in a fixed order; the base writes the SOAP 1.2 envelope, saves
// the request and the answer, transmits (through the facade, the owner's
// OnTransmit or an attached integrator) with the OnTransmitError retry
// handshake, and follows the owner's log and error convention.  Each
// service supplies URL, namespace, action, message, header version and the
// treatment of the answer; a step it does not supply reports
// "<step> não implementado para: <class>".
#include <QString>
#include <exception>

class TVAZaDFe;
class TConfiguracoes;
struct TGeradorOpcoes;

class TDFeWebService {
public:
  explicit TDFeWebService(TVAZaDFe* AOwner);
  virtual ~TDFeWebService();
  TDFeWebService(const TDFeWebService&) = delete;
  TDFeWebService& operator=(const TDFeWebService&) = delete;

  virtual void Clear();
  virtual bool Executar();

  QString SoapVersion;
  QString SoapEnvelopeAtributtes;
  QString HeaderElement;
  QString BodyElement;
  QString CabMsg;
  QString DadosMsg;
  QString EnvelopeSoap;
  QString RetornoWS;
  QString RetWS;
  QString Msg;
  QString URL;
  QString VersaoServico;
  QString ArqEnv;
  QString ArqResp;
  QString Servico;
  QString SoapAction;  // "*": no action is sent
  QString MimeType;

  // True when the owner has an integrator attached.
  bool UsaIntegrador() const;
  // The configuration's writer options, and its time-zone setting made the
  // process-wide one of the XML dates.
  void CopiarOpcoesGerador(TGeradorOpcoes& Opcoes) const;
  // The class name of the running object, without namespaces.
  QString ClassName() const;
  // The owner's error convention: logged, raised unless the log handler
  // takes it.
  virtual void GerarException(const QString& Msg, const std::exception* E = nullptr);

protected:
  virtual void FazerLog(const QString& Msg, bool Exibir);
  virtual void InicializarServico();
  virtual void DefinirServicoEAction();
  virtual void DefinirURL();
  virtual void DefinirDadosMsg();
  virtual void DefinirParamsIntegrador();
  virtual void DefinirEnvelopeSoap();
  virtual void SalvarEnvio();
  virtual void EnviarDados();
  virtual bool TratarResposta();
  virtual void SalvarResposta();
  virtual void FinalizarServico();
  virtual void VerificarSemResposta();
  virtual QString GerarPrefixoWsdl();
  virtual void AssinarXML(const QString& ConteudoXML, const QString& docElement, const QString& infElement,
                          const QString& MsgErro = {}, const QString& SignatureNode = {},
                          const QString& SelectionNamespaces = {}, const QString& IdSignature = {});
  virtual QString GerarMsgLog();
  virtual QString GerarMsgErro(const std::exception& E);
  virtual QString GerarCabecalhoSoap();
  virtual QString GerarVersaoDadosSoap();
  virtual QString GerarUFSoap();
  virtual QString GerarPrefixoArquivo();

  TVAZaDFe* FPDFeOwner;               // may be null
  TConfiguracoes* FPConfiguracoes;    // the owner's, null without one

private:
  void NaoImplementado(const char* passo);
  void Salvar(const QString& parte, const QString& conteudoXml, const QString& conteudoSoap, bool jaEmUtf8);
  void TransmitirUmaVez(int& httpResultCode, int& internalErrorCode);
  void TransmitirPeloIntegrador();
};
