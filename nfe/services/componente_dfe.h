#pragma once
// TVAZaDFe: the base of the fiscal-document components.  It owns the
// configuration and the certificate, signature and transport facade (kept
// in step by the configuration's setters), the endpoint table and the index
// of schema files, and offers what every web-service call goes through: the
// endpoint lookup, saving files, the log and the error convention.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "nfe/model/dono_configuracoes.h"
#include "nfe/model/enumerados.h"
#include "nfe/services/tabela_servicos.h"
#include "platform/dfe/dfe_ssl.h"

class QIODevice;
class TConfiguracoes;

// The mail component a form may attach; the engine only calls it.
class TVAZaMail : public QObject {
public:
  using QObject::QObject;
  virtual void Clear() = 0;
  virtual void AddAddress(const QString& endereco) = 0;
  virtual void AddCC(const QString& endereco) = 0;
  virtual void AddReplyTo(const QString& endereco) = 0;
  virtual void SetSubject(const QString& assunto) = 0;
  virtual void SetBody(const QString& html, const QString& textoSimples) = 0;
  virtual void ClearAttachments() = 0;
  virtual void AddAttachment(const QByteArray& conteudo, const QString& nome) = 0;
  virtual void AddAttachmentFile(const QString& arquivo) = 0;
  virtual void Send() = 0;
};

// The fiscal integrator a form may attach (the system attaches none): the
// web-service calls fill its parameters and method, and it carries the
// message and answers a list of lines.
class TVAZaIntegrador : public QObject {
public:
  using QObject::QObject;
  virtual void Clear() = 0;
  // "NFE" or "NFCE".
  virtual void SetNomeComponente(const QString& nome) = 0;
  virtual void SetParametro(const QString& nome, const QString& valor) = 0;
  virtual void SetMetodo(const QString& nome, bool homologacao) = 0;
  virtual QStringList Enviar() = 0;
};

class TVAZaDFe : public QObject, public DonoConfiguracoes {
public:
  using TVAZaGravarLog = std::function<void(const QString& ALogLine, bool& Tratado)>;
  using TVAZaDFeOnTransmit =
      std::function<void(const QString& Dados, const QString& URL, const QString& SoapAction, const QString& MimeType,
                         QString& Resposta, int& HTTPResultCode, int& InternalErrorCode)>;
  using TVAZaDFeOnTransmitError =
      std::function<void(int HttpError, int InternalError, const QString& URL, const QString& DadosEnviados,
                         const QString& SoapAction, bool& Retentar, bool& Tratado)>;

  explicit TVAZaDFe(QObject* AOwner = nullptr);
  ~TVAZaDFe() override;

  TConfiguracoes& Configuracoes() const { return *configuracoes_; }
  TDFeSSL& SSL() override { return *ssl_; }
  QString GetNomeModeloDFe() override { return {}; }
  virtual QString GetNameSpaceURI() { return {}; }

  // References to components that may be freed first: cleared then.
  QPointer<TVAZaMail> MAIL;
  QPointer<TVAZaIntegrador> Integrador;
  TVAZaDFeOnTransmit OnTransmit;
  TVAZaDFeOnTransmitError OnTransmitError;
  std::function<void()> OnStatusChange;
  TVAZaGravarLog OnGerarLog;
  // Kept in the facade.
  const TDFeSSL::TDFeSSLAntesDeAssinar& OnAntesDeAssinar() const { return ssl_->AntesDeAssinar; }
  void SetOnAntesDeAssinar(TDFeSSL::TDFeSSLAntesDeAssinar evento) { ssl_->AntesDeAssinar = std::move(evento); }

  // The endpoint of a service: URL, namespace and SOAP action, and the
  // version found.  Raises EVAZaDFeException for an empty model or state,
  // a circular redirection, a missing section and a missing URL.
  void LerServicoDeParams(const QString& ModeloDFe, const QString& UF, TnfTipoAmbiente TipoAmbiente,
                          const QString& NomeServico, double& Versao, QString& URL, QString& Servico,
                          QString& SoapAction);
  void LerServicoDeParams(const QString& ModeloDFe, const QString& UF, TnfTipoAmbiente TipoAmbiente,
                          const QString& NomeServico, double& Versao, QString& URL);
  virtual double LerVersaoDeParams(const QString& ModeloDFe, const QString& UF, TnfTipoAmbiente TipoAmbiente,
                                   const QString& NomeServico, double VersaoBase);
  virtual QString LerURLDeParams(const QString& ModeloDFe, const QString& UF, TnfTipoAmbiente TipoAmbiente,
                                 const QString& NomeServico, double VersaoBase);
  // One key of one section: the key of the version, else the best version
  // not above it (Versao becomes it), else the bare key (Versao 0).
  void LerServicoChaveDeParams(const QString& NomeSessao, const QString& NomeServico, double& Versao,
                               QString& Valor);
  void LerDeParams(const QString& NomeSessao, const QString& NomeServico, double& Versao, QString& Valor) {
    LerServicoChaveDeParams(NomeSessao, NomeServico, Versao, Valor);
  }
  virtual void CarregarParams(bool SomenteSeNaoCarregado);
  const TabelaServicos& Params() const { return params_; }

  // The schema files of Arquivos.PathSchemas.
  virtual QString ObterSchemaDoServico(const QString& NomeServico);
  virtual QString ExtrairVersaoDoSchema(const QString& NomeArquivo);
  virtual QString VersaoParaTexto(double Versao);
  virtual double TextoParaVersao(const QString& Texto);
  virtual QString LocalizarSchema(const QString& NomeBase, double& Versao);

  // Saves a text file in UTF-8, whole (temporary file, then rename).
  bool Gravar(const QString& NomeArquivo, const QString& ConteudoXML, const QString& aPath = {},
              bool ConteudoEhUTF8 = true);
  // The same for a text that is no XML: written as given, in UTF-8.
  bool GravarTexto(const QString& NomeArquivo, const QString& Conteudo, const QString& aPath = {});
  void FazerLog(const QString& Msg, bool& Tratado);
  void FazerLog(const QString& Msg);
  // Logs "ERRO: " + the text and raises it unless the log handler took it.
  void GerarException(const QString& Msg, const std::exception* E = nullptr);
  virtual void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList* sMensagem = nullptr,
                           const QStringList* sCC = nullptr, const QStringList* Anexos = nullptr,
                           QIODevice* StreamNFe = nullptr, const QString& NomeArq = {},
                           const QStringList* sReplyTo = nullptr);

protected:
  struct SemPartes {};
  // For a derived component: it calls CriarPartes from its own constructor,
  // so that its CriarConfiguracoes is the one called.
  TVAZaDFe(QObject* AOwner, SemPartes);
  void CriarPartes();
  virtual TConfiguracoes* CriarConfiguracoes();
  // Null while the configuration is being built.
  TConfiguracoes* ConfiguracoesCriadas() const { return configuracoes_; }

private:
  void AlimentarFachada();
  void LerServico(const QString& secao, const QString& NomeServico, double versaoPedida, double& Versao,
                  QString& URL, QString& Servico, QString& SoapAction);
  std::pair<double, QString> EnderecoDeParams(const QString& ModeloDFe, const QString& UF,
                                              TnfTipoAmbiente TipoAmbiente, const QString& NomeServico,
                                              double VersaoBase);
  void LerLateral(const QString& lateral, const QString& NomeServico, double& Versao, QString& Valor);

  std::unique_ptr<TDFeSSL> ssl_;
  TConfiguracoes* configuracoes_ = nullptr;
  TabelaServicos params_;
  QStringList schemas_;
  QString pastaSchemas_;
  bool schemasLidos_ = false;
};
