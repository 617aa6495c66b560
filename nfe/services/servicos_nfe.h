#pragma once
// The NF-e web services: one class per service, each with its status,
// layout, saved-file name parts and the fields its callers set and read.
// A service whose request and answer steps are not written yet reports the
// call base's "não implementado" when it runs.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "nfe/model/enumerados.h"
#include "nfe/services/cons_sit_nfe.h"
#include "nfe/services/recibo_nfe.h"
#include "nfe/services/ret_evento_nfe.h"
#include "nfe/services/webservice_nfe.h"

class TNotasFiscais;
class NotaFiscal;
class TEventoNFe;
class TRetConsCad;
class TRetAdmCSCNFCe;
class TRetDistDFeInt;
struct TdocZipCollectionItem;

class TNFeStatusServico : public TNFeWebService {
public:
  explicit TNFeStatusServico(TVAZaNFe& AOwner);
  void Clear() override;

  QString versao;
  TnfTipoAmbiente tpAmb{};
  QString verAplic;
  int cStat = 0;
  QString xMotivo;
  int cUF = 0;
  QDateTime dhRecbto;
  int TMed = 0;
  QDateTime dhRetorno;
  QString xObs;

protected:
  void DefinirServicoEAction() override;
  void DefinirParamsIntegrador() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  QString GerarMsgLog() override;
  QString GerarMsgErro(const std::exception& E) override;

private:
  // The answer's time, an hour earlier when the shared authority of Rio
  // Grande do Sul answered with its clock an hour ahead.
  QDateTime CorrigirRecebimentoSVRS(const QDateTime& recebido) const;
};

// The fields copied from the authority's answer by the batch, receipt and
// voiding services; emptied by their Clear, environment and state taken
// from the configuration.
class TNFeServicoComRetorno : public TNFeWebService {
public:
  using TNFeWebService::TNFeWebService;

  QString versao;
  TnfTipoAmbiente TpAmb{};
  QString verAplic;
  int cStat = 0;
  QString xMotivo;
  int cUF = 0;

protected:
  void LimparRetorno();
  // The answer's common fields; Msg := its xMotivo.
  template <class Resposta>
  void CopiarRetorno(const Resposta& ret) {
    versao = ret.versao;
    TpAmb = ret.tpAmb;
    verAplic = ret.verAplic;
    cStat = ret.cStat;
    xMotivo = ret.xMotivo;
    cUF = ret.cUF;
    Msg = xMotivo;
  }
};

// A service over the component's documents (batch and receipts): the
// layout version of the first document decides the SOAP header, the
// endpoint comes from that document's model and state.
class TNFeServicoDocumentos : public TNFeServicoComRetorno {
public:
  TNFeServicoDocumentos(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais, TLayOut ALayoutAntigo,
                        TLayOut ALayoutAutorizacao)
      : TNFeServicoComRetorno(AOwner),
        FNotasFiscais(ANotasFiscais),
        FLayoutAntigo(ALayoutAntigo),
        FLayoutAutorizacao(ALayoutAutorizacao) {}

  QString Recibo;

protected:
  void InicializarServico() override;
  void DefinirURL() override;
  // The document of the list whose NumID is the key's digits; null: none.
  NotaFiscal* NotaDaChave(const QString& chave) const;
  // The signed document joined with its protocol as the document's XML,
  // then saved by the rule of authorised documents.
  void GravarNotaAutorizada(NotaFiscal& nota, const QString& xmlProtocolo);

  // Servico and SoapAction by layout family and version: the older
  // layout's name, the authorisation layout's before and at 4.00.
  void DefinirNomesPorLayout(const QString& antigo, const QString& autorizacao, const QString& autorizacao4,
                             const QString& operacao4);

  TNotasFiscais& FNotasFiscais;
  TnfVersaoDF FVersaoDF = TnfVersaoDF::ve400;
  TLayOut FLayoutAntigo, FLayoutAutorizacao;  // the two families of endpoints
};

// The batch send (synchronous or with a receipt).
class TNFeRecepcao : public TNFeServicoDocumentos {
public:
  TNFeRecepcao(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais);
  ~TNFeRecepcao() override;
  void Clear() override;

  QString Lote;
  bool Sincrono = false;
  bool Zipado = false;
  QDateTime dhRecbto;
  int TMed = 0;

protected:
  void DefinirServicoEAction() override;
  void DefinirParamsIntegrador() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  QString GerarMsgLog() override;
  QString GerarPrefixoArquivo() override;

private:
  // The answer is read as the asynchronous one (with a receipt).
  bool RespostaAssincrona() const;
  bool TratarRespostaSincrona();
  QString LoteDeNotas();

  std::unique_ptr<TRetConsSitNFe> FNFeRetornoSincrono;
  std::unique_ptr<TretEnvNFe> FNFeRetorno;
};

// What the two receipt queries share: request, names and the answer read.
class TNFeServicoRecibo : public TNFeServicoDocumentos {
public:
  TNFeServicoRecibo(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais);
  ~TNFeServicoRecibo() override;

  int cMsg = 0;
  QString xMsg;
  TRetConsReciDFe& NFeRetorno() const { return *FNFeRetorno; }

protected:
  void LimparRecibo();
  void DefinirServicoEAction() override;
  void DefinirParamsIntegrador() override;
  void DefinirDadosMsg() override;
  // The answer read and copied; its cStat.
  int LerRetornoRecibo();

  std::unique_ptr<TRetConsReciDFe> FNFeRetorno;
};

// The receipt query of a batch, repeated until processed; attaches each
// document's protocol.
class TNFeRetRecepcao : public TNFeServicoRecibo {
public:
  TNFeRetRecepcao(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais);
  void Clear() override;
  bool Executar() override;

  QString Protocolo;
  QString ChaveNFe;

protected:
  bool TratarResposta() override;
  void FinalizarServico() override;
  QString GerarMsgLog() override;
  QString GerarPrefixoArquivo() override;

private:
  bool AnexarProtocolos();
  void DesfazerAnexos();
};

// One receipt query.
class TNFeRecibo : public TNFeServicoRecibo {
public:
  TNFeRecibo(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais);
  void Clear() override;

protected:
  bool TratarResposta() override;
  QString GerarMsgLog() override;
};

// The protocol query of one document: its status, protocol, cancellation
// and events, and the loaded document with that key brought up to date.
class TNFeConsulta : public TNFeWebService {
public:
  TNFeConsulta(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais);
  ~TNFeConsulta() override;
  void Clear() override;

  const QString& NFeChave() const { return FNFeChave; }
  // The digits of a valid access key; anything else raises
  // 'Chave "<text>" inválida.'.  The same text again is not checked.
  void SetNFeChave(const QString& valor);
  QString Protocolo;
  QDateTime DhRecbto;
  QString versao;
  TnfTipoAmbiente TpAmb{};
  QString verAplic;
  int cStat = 0;
  QString XMotivo;
  int cUF = 0;
  QString RetNFeDFe;
  TProcNFe protNFe;
  TRetCancNFe retCancNFe;
  TRetEventoNFeCollection procEventoNFe;

protected:
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void DefinirParamsIntegrador() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  QString GerarMsgLog() override;
  QString GerarPrefixoArquivo() override;
  QString GerarUFSoap() override;

private:
  // Copies the answer's events; whether one of them is a cancellation.
  bool CopiarEventos(const TRetConsSitNFe& ret);
  void AtualizarNota(NotaFiscal& nota, const TRetConsSitNFe& ret, bool resultado);
  QString MontarNFeDFe(const NotaFiscal& nota, const TRetConsSitNFe& ret) const;

  TNotasFiscais& FNotasFiscais;
  QString FNFeChave;
};

// The voiding of a range of numbers.
class TNFeInutilizacao : public TNFeServicoComRetorno {
public:
  explicit TNFeInutilizacao(TVAZaNFe& AOwner);
  void Clear() override;

  QString CNPJ;
  int Modelo = 0;
  int Serie = 0;
  int Ano = 0;
  int NumeroInicial = 0;
  int NumeroFinal = 0;
  const QString& Justificativa() const { return FJustificativa; }
  // Trimmed; empty or shorter than 15 characters is reported (and still
  // stored when the log handler takes the report).
  void SetJustificativa(const QString& valor);
  QString ID;
  QString Protocolo;
  QDateTime dhRecbto;
  QString XML_ProcInutNFe;
  QString NomeArquivo;

protected:
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void DefinirParamsIntegrador() override;
  void DefinirDadosMsg() override;
  void SalvarEnvio() override;
  void SalvarResposta() override;
  bool TratarResposta() override;
  QString GerarMsgLog() override;
  QString GerarPrefixoArquivo() override;

private:
  // The voiding folder: of the CNPJ when files are separated by CNPJ.
  QString PastaInutilizacao() const;
  void SalvarNaPastaInutilizacao(const QString& parte, const QString& conteudo);

  QString FJustificativa;
};

// The taxpayer registry query: one party by state registration, CNPJ or
// CPF, in the state UF (the configured one when empty).
class TNFeConsultaCadastro : public TNFeWebService {
public:
  explicit TNFeConsultaCadastro(TVAZaNFe& AOwner);
  ~TNFeConsultaCadastro() override;
  void Clear() override;

  QString UF;
  const QString& IE() const { return FIE; }
  const QString& CNPJ() const { return FCNPJ; }
  const QString& CPF() const { return FCPF; }
  // A non-empty value empties the other two identifiers.
  void SetIE(const QString& valor);
  void SetCNPJ(const QString& valor);
  void SetCPF(const QString& valor);

  QString versao;
  QString verAplic;
  int cStat = 0;
  QString xMotivo;
  int cUF = 0;
  QDateTime dhCons;
  TRetConsCad& RetConsCad() const { return *retConsCad_; }

protected:
  void InicializarServico() override;
  void FinalizarServico() override;
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void DefinirParamsIntegrador() override;
  void DefinirDadosMsg() override;
  QString GerarUFSoap() override;
  bool TratarResposta() override;
  QString GerarMsgLog() override;

private:
  // Layout 4.00 asks Mato Grosso through its own body element.
  bool CorpoDeMatoGrosso() const;

  QString FIE, FCNPJ, FCPF;
  QString FOldBodyElement;
  std::unique_ptr<TRetConsCad> retConsCad_;
};

// The event batch send.
class TNFeEnvEvento : public TNFeWebService {
public:
  TNFeEnvEvento(TVAZaNFe& AOwner, TEventoNFe& AEvento);
  void Clear() override;

  qint64 idLote = 0;
  int cStat = 0;
  QString xMotivo;
  TnfTipoAmbiente TpAmb{};
  TRetEventoNFe& EventoRetorno() const { return *eventoRetorno_; }

protected:
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void DefinirParamsIntegrador() override;
  void DefinirDadosMsg() override;
  void SalvarEnvio() override;
  void SalvarResposta() override;
  bool TratarResposta() override;
  QString GerarMsgLog() override;
  QString GerarPrefixoArquivo() override;

  TEventoNFe& FEvento;
  QString FCNPJ;

private:
  // The event folder of the batch's first event kind, for a CNPJ.
  QString PastaEvento(const QString& cnpj) const;
  void SalvarNaPastaEvento(const QString& parte, const QString& conteudo, const QString& soap);
  // The whole message and each event's detail against their schemas.
  // Each event's detail against its own kind's schema (esquemas, in order).
  void ValidarEventos(const QString& partesEventos, const std::vector<TSchemaNFe>& esquemas);
  // The result of the answer for event i: the first not yet taken of its
  // key (and of its kind and sequence, when the answer names them); -1:
  // none.
  int ResultadoDoEvento(int i, std::vector<bool>& tomados) const;
  QString MontarProcEvento(int i, int j) const;

  std::unique_ptr<TRetEventoNFe> eventoRetorno_;
};

// The NFC-e security code administration: list, create or revoke the
// issuer's codes.  The request fields stay between calls.
class TAdministrarCSCNFCe : public TNFeWebService {
public:
  explicit TAdministrarCSCNFCe(TVAZaNFe& AOwner);
  ~TAdministrarCSCNFCe() override;
  void Clear() override;

  QString RaizCNPJ;
  TnfIndOperacao indOP{};
  int idCsc = 0;
  QString codigoCsc;
  TRetAdmCSCNFCe& retAdmCSCNFCe() const { return *retAdmCSCNFCe_; }

protected:
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  QString GerarMsgLog() override;
  QString GerarMsgErro(const std::exception& E) override;

private:
  std::unique_ptr<TRetAdmCSCNFCe> retAdmCSCNFCe_;
};

// The national distribution of the documents addressed to the company:
// each document of the answer is named, listed and, when asked, saved in
// the download folders.
class TDistribuicaoDFe : public TNFeWebService {
public:
  explicit TDistribuicaoDFe(TVAZaNFe& AOwner);
  ~TDistribuicaoDFe() override;
  void Clear() override;

  int cUFAutor = 0;
  QString CNPJCPF;
  QString ultNSU;
  QString NSU;
  QString chNFe;
  QString NomeArq;       // the last document handled
  QStringList ListaArqs;  // the names of the answer's documents, in order
  TRetDistDFeInt& retDistDFeInt() const { return *retDistDFeInt_; }

protected:
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  QString GerarMsgLog() override;
  QString GerarMsgErro(const std::exception& E) override;

private:
  void GuardarDocumento(const TdocZipCollectionItem& item);
  QString PastaDoDocumento(const TdocZipCollectionItem& item) const;

  std::unique_ptr<TRetDistDFeInt> retDistDFeInt_;
};

// A ready message sent to any URL and action (nothing is saved); RetWS
// holds the answer's SOAP body.
class TNFeEnvioWebService : public TNFeWebService {
public:
  explicit TNFeEnvioWebService(TVAZaNFe& AOwner);
  void Clear() override;

  QString XMLEnvio;
  QString URLEnvio;
  QString SoapActionEnvio;  // "*": no action
  const QString& Versao() const { return FVersao; }

protected:
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  QString GerarVersaoDadosSoap() override;
  bool TratarResposta() override;
  QString GerarMsgErro(const std::exception& E) override;

private:
  QString FVersao;
};
