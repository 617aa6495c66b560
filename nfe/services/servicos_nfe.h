#pragma once
// The NF-e web services: one class per service, each with its status,
// layout, saved-file name parts and the fields its callers set and read.
// A service whose request and answer steps are not written yet reports the
// call base's "não implementado" when it runs.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

#include "nfe/model/enumerados.h"
#include "nfe/services/ret_evento_nfe.h"
#include "nfe/services/webservice_nfe.h"

class TNotasFiscais;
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
};

// A service over the component's documents (batch and receipts).
class TNFeServicoDocumentos : public TNFeServicoComRetorno {
public:
  TNFeServicoDocumentos(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais)
      : TNFeServicoComRetorno(AOwner), FNotasFiscais(ANotasFiscais) {}

  QString Recibo;

protected:
  TNotasFiscais& FNotasFiscais;
};

// The batch send (synchronous or with a receipt).
class TNFeRecepcao : public TNFeServicoDocumentos {
public:
  TNFeRecepcao(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais);
  void Clear() override;

  QString Lote;
  bool Sincrono = false;
  bool Zipado = false;
  QDateTime dhRecbto;
};

// The receipt query of a batch, repeated until processed.
class TNFeRetRecepcao : public TNFeServicoDocumentos {
public:
  TNFeRetRecepcao(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais);
  void Clear() override;
};

// One receipt query.
class TNFeRecibo : public TNFeServicoDocumentos {
public:
  TNFeRecibo(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais);
  void Clear() override;
};

// The protocol query of one document.
class TNFeConsulta : public TNFeWebService {
public:
  TNFeConsulta(TVAZaNFe& AOwner, TNotasFiscais& ANotasFiscais);
  void Clear() override;

  QString NFeChave;
  QString Protocolo;
  QDateTime DhRecbto;
  QString versao;
  TnfTipoAmbiente TpAmb{};
  QString verAplic;
  int cStat = 0;
  QString XMotivo;
  int cUF = 0;

protected:
  TNotasFiscais& FNotasFiscais;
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

private:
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
  TEventoNFe& FEvento;
  QString FCNPJ;

private:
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
