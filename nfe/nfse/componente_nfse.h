#pragma once
// TVAZaNFSe: the service-note component.  It keeps a list of RPS documents
// (NotasFiscais), the configuration that binds it to a company and a city
// (the city's provider comes from the city table), and the city's
// services: the synchronous batch send, the batch send followed by its
// query, and the cancellation.  Messages follow the national model 2.02;
// RPS, batch and cancellation request are signed with the company's
// certificate, and every call goes over HTTPS with that certificate.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "nfe/model/enumerados.h"
#include "nfe/nfse/cidades_nfse.h"
#include "nfe/nfse/nfse_documento.h"
#include "nfe/nfse/nfse_respostas.h"

class TDFeSSL;
class TVAZaNFSe;

// The report that prints a service note (the DANFSE); the component calls
// it, the invoice form's printing supplies it.
class TVAZaNFSeDANFSeClass : public QObject {
public:
  using QObject::QObject;
  QString Logo;
  QString PathPDF;
  QString Impressora;
  int NumCopias = 1;
  bool MostraPreview = true;
  bool MostraStatus = true;
  QString Sistema;
  QPointer<TVAZaNFSe> VAZaNFSe;
  virtual void ImprimirDANFSE(const TNFSe& nota) = 0;
  // The PDF PathPDF + the note's NomeArq + "-nfse.pdf"; its name.
  virtual QString ImprimirDANFSEPDF(const TNFSe& nota) = 0;
};

struct TEmitenteNFSe {
  QString CNPJ;
  QString InscMun;
  QString RazSocial;
  QString WebUser;
  QString WebSenha;  // never logged or shown
  QString WebFraseSecr;
};

struct TConfiguracoesNFSe {
  struct {
    bool AdicionarLiteral = false;
    bool EmissaoPathNFSe = false;
    bool SepararPorMes = false;
    bool Salvar = false;
    QString PathCan;
    QString PathNFSe;
    QString PathSchemas;
    QString PathSalvar;
  } Arquivos;
  struct {
    QString PathIniCidades;
    QString PathIniProvedor;
    bool Salvar = false;
    QString SenhaWeb;  // never logged or shown
    QString UserWeb;
    TEmitenteNFSe Emitente;
    // Derived from the city table by SetCodigoMunicipio.
    int CodigoMunicipio() const { return cidade.Codigo; }
    const QString& xProvedor() const { return cidade.Provedor; }
    const QString& xMunicipio() const { return cidade.Nome; }
    TCidadeNFSe cidade;
  } Geral;
  struct {
    TnfTipoAmbiente Ambiente = TnfTipoAmbiente::taHomologacao;
    bool Visualizar = false;
    int Tentativas = 5;
    int IntervaloTentativas = 1000;  // ms between batch queries
  } WebServices;
};

// The outcome of one service call.
struct TChamadaNFSe {
  QString Msg;      // the failure message, empty after a success
  QString EnvioXML;  // the signed message sent
  QString RetWS;    // the raw answer
  TRespostaNFSe Resposta;
  void Limpar() { *this = TChamadaNFSe(); }
};

class TNotasFiscaisNFSe {
public:
  QString NumeroLote;
  TNFSe& Add();
  void Clear() { notas_.clear(); }
  int Count() const { return static_cast<int>(notas_.size()); }
  // An index beyond the list raises std::out_of_range.
  TNFSe& Items(int i);
  const TNFSe& Items(int i) const;

private:
  QList<TNFSe> notas_;
};

class TVAZaNFSe : public QObject {
public:
  explicit TVAZaNFSe(QObject* AOwner = nullptr);
  ~TVAZaNFSe() override;

  TConfiguracoesNFSe& Configuracoes() { return config_; }
  TDFeSSL& SSL() { return *ssl_; }
  TNotasFiscaisNFSe& NotasFiscais() { return notas_; }
  // Loads the city table; 0 clears the city.  Raises when the table is
  // missing.
  void SetCodigoMunicipio(int codigo);
  // The schema folder of the provider: pasta + the provider's name.
  void SetPathSchemasDoProvedor(const QString& pasta);

  QPointer<TVAZaNFSeDANFSeClass> DANFSE;
  void SetDANFSE(TVAZaNFSeDANFSeClass* relatorio);

  struct {
    TChamadaNFSe EnviarSincrono, Enviar, ConsultarLote, CancelaNfse;
  } WebServices;

  // The batch of every document, sent at once; the city answers with the
  // notes.  True when every document was confirmed.  Raises with the
  // service's message (also in WebServices.EnviarSincrono.Msg) on a
  // refusal or a transport failure.
  bool EnviarSincrono(const QString& lote, bool imprimir);
  // The batch sent for later processing, then queried by its protocol
  // until processed (the configured attempts).  As EnviarSincrono.
  bool Enviar(const QString& lote, bool imprimir);
  // Cancels the first document of the list with the city's cancellation
  // code ("1" to "4").  False, with the city's message in
  // WebServices.CancelaNfse.Msg, when refused; raises on a transport failure.
  bool CancelarNFSe(const QString& codigoCancelamento);

  // Adds the document stored in the file (a CompNfse or an RPS).
  bool LoadFromFile(const QString& arquivo, bool regerar = false);
  // Saves a document's XML as NomeArq + "-nfse.xml" in Arquivos.PathNFSe
  // (or the given folder); the file's name.
  QString GravarXML(const TNFSe& nota, const QString& pasta = {});
  void Imprimir();
  void ImprimirPDF();

  // The signed messages the services send: the batch of every document
  // (raiz "EnviarLoteRpsEnvio" or "EnviarLoteRpsSincronoEnvio"; each
  // document's XML becomes its signed RPS) and the cancellation request of
  // the first document.
  QString MontarLote(const QString& raiz, const QString& lote);
  QString MontarPedidoCancelamento(const QString& codigoCancelamento);

private:
  QString URLServico() const;
  QString AssinarRps(const TNFSe& nota);
  TRespostaNFSe Chamar(TChamadaNFSe& servico, const QString& operacao, const QString& dados);
  void Falhar(TChamadaNFSe& servico, const QString& texto);
  bool AplicarNotas(const TRespostaNFSe& resposta, bool imprimir);
  void GravarArquivo(const QString& pasta, const QString& nome, const QString& conteudo) const;

  TConfiguracoesNFSe config_;
  TNotasFiscaisNFSe notas_;
  std::unique_ptr<TDFeSSL> ssl_;
};
