#pragma once
// The settings of the fiscal-document component: general options, web
// services and transport, certificate, files and folders, and the technical
// responsible's code.  Each part keeps the owner's facade in step as its
// values change, and the whole set is written to and read from an INI file
// (secrets enciphered; the file readable only by its owner and group).
#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "nfe/model/enumerados.h"
#include "nfe/model/fuso_horario.h"
#include "nfe/model/tipos_ssl.h"

class TIni;
class TConfiguracoes;
class DonoConfiguracoes;
class AjustesFachadaSSL;
enum class TnfTpEvento;

// One part of the configuration: created by it, named, freed by it.
class TParteConf : public QObject {
public:
  TParteConf(TConfiguracoes* configuracoes, const QString& nome);
  virtual void GravarIni(TIni& AIni) = 0;
  virtual void LerIni(const TIni& AIni) = 0;
  TConfiguracoes& Configuracoes() const { return *fpConfiguracoes; }

protected:
  DonoConfiguracoes* Dono() const;
  // The owner's facade; null without an owner.
  AjustesFachadaSSL* Fachada() const;
  // The section of the family's keys; empty: those keys are skipped.
  QString Secao() const;

private:
  TConfiguracoes* fpConfiguracoes;
};

class TGeralConf : public TParteConf {
public:
  explicit TGeralConf(TConfiguracoes* configuracoes);
  virtual void Assign(const TGeralConf& de);
  void GravarIni(TIni& AIni) override;
  void LerIni(const TIni& AIni) override;

  TSSLLib SSLLib() const { return sslLib_; }
  // Sets the three libraries of the row; libCustom leaves them.
  void SetSSLLib(TSSLLib valor);
  TSSLCryptLib SSLCryptLib() const { return sslCryptLib_; }
  void SetSSLCryptLib(TSSLCryptLib valor);
  TSSLHttpLib SSLHttpLib() const { return sslHttpLib_; }
  void SetSSLHttpLib(TSSLHttpLib valor);
  TSSLXmlSignLib SSLXmlSignLib() const { return sslXmlSignLib_; }
  void SetSSLXmlSignLib(TSSLXmlSignLib valor);

  TnfTipoEmissao FormaEmissao = TnfTipoEmissao::teNormal;
  int FormaEmissaoCodigo() const;
  bool Salvar = true;
  bool ExibirErroSchema = true;
  // The stored pattern when it has a placeholder, else the default.
  QString FormatoAlerta() const;
  void SetFormatoAlerta(const QString& valor) { formatoAlerta_ = valor; }
  bool RetirarAcentos = true;
  bool RetirarEspacos = true;
  bool IdentarXML = false;
  bool ValidarDigest = true;

private:
  void RecalcularSSLLib();
  TSSLLib sslLib_ = TSSLLib::libNone;
  TSSLCryptLib sslCryptLib_ = TSSLCryptLib::cryNone;
  TSSLHttpLib sslHttpLib_ = TSSLHttpLib::httpNone;
  TSSLXmlSignLib sslXmlSignLib_ = TSSLXmlSignLib::xsNone;
  bool definindoSSLLib_ = false;
  QString formatoAlerta_;
};

class TWebServicesConf : public TParteConf {
public:
  explicit TWebServicesConf(TConfiguracoes* configuracoes);
  virtual void Assign(const TWebServicesConf& de);
  void GravarIni(TIni& AIni) override;
  void LerIni(const TIni& AIni) override;
  // The endpoint table: the file Arquivos.IniServicos when it exists, else
  // the program's resource ":/" + ResourceName (empty when there is none).
  virtual void LerParams();

  const QString& UF() const { return uf_; }
  // Only one of the 27 abbreviations, exactly; anything else is ignored.
  void SetUF(const QString& valor);
  int UFCodigo() const { return ufCodigo_; }
  TnfTipoAmbiente Ambiente = TnfTipoAmbiente::taHomologacao;
  int AmbienteCodigo() const;
  bool Visualizar = false;
  const QString& ProxyHost() const { return proxyHost_; }
  void SetProxyHost(const QString& valor);
  const QString& ProxyPort() const { return proxyPort_; }
  void SetProxyPort(const QString& valor);
  const QString& ProxyUser() const { return proxyUser_; }
  void SetProxyUser(const QString& valor);
  const QString& ProxyPass() const { return proxyPass_; }
  void SetProxyPass(const QString& valor);
  unsigned AguardarConsultaRet = 0;
  int Tentativas() const { return tentativas_; }
  void SetTentativas(int valor);  // 0 or less: 5
  unsigned IntervaloTentativas() const { return intervaloTentativas_; }
  void SetIntervaloTentativas(unsigned valor);  // 1000 or less: 1000
  bool AjustaAguardaConsultaRet = false;
  bool Salvar = false;
  QStringList Params;
  int TimeOut() const { return timeOut_; }
  void SetTimeOut(int valor);
  bool TimeOutPorThread() const { return timeOutPorThread_; }
  void SetTimeOutPorThread(bool valor);
  QString QuebradeLinha = QStringLiteral("|");
  TTimeZoneConf& TimeZoneConf() { return timeZoneConf_; }
  const TTimeZoneConf& TimeZoneConf() const { return timeZoneConf_; }
  TSSLType SSLType() const { return sslType_; }
  void SetSSLType(TSSLType valor);
  QString ResourceName = QStringLiteral("VAZaServicos");

private:
  void LerFusoHorarioConf(const TIni& AIni);
  QString uf_ = QStringLiteral("SP");
  int ufCodigo_ = 35;
  QString proxyHost_, proxyPort_, proxyUser_, proxyPass_;
  int tentativas_ = 5;
  unsigned intervaloTentativas_ = 1000;
  int timeOut_ = 5000;
  bool timeOutPorThread_ = false;
  TTimeZoneConf timeZoneConf_;
  TSSLType sslType_ = TSSLType::LT_all;
};

class TCertificadosConf : public TParteConf {
public:
  explicit TCertificadosConf(TConfiguracoes* configuracoes);
  virtual void Assign(const TCertificadosConf& de);
  void GravarIni(TIni& AIni) override;
  void LerIni(const TIni& AIni) override;

  const QString& ArquivoPFX() const { return arquivoPFX_; }
  void SetArquivoPFX(const QString& valor);
  const QByteArray& DadosPFX() const { return dadosPFX_; }
  void SetDadosPFX(const QByteArray& valor);
  const QString& NumeroSerie() const { return numeroSerie_; }
  // Blanks removed, upper-cased.
  void SetNumeroSerie(const QString& valor);
  // The password is kept in memory only scrambled; this answers it plain.
  QByteArray Senha() const;
  void SetSenha(const QByteArray& valor);
  // The form the password has in memory.
  const QByteArray& SenhaGuardada() const { return senhaGuardada_; }
  bool VerificarValidade = true;

private:
  QString arquivoPFX_;
  QByteArray dadosPFX_;
  QString numeroSerie_;
  QByteArray senhaGuardada_;
  QByteArray chaveSenha_;
};

enum class TTagOrdenacaoPath { opNenhum, opCNPJ, opModelo, opData, opLiteral };

class TOrdenacaoPathItem {
public:
  TTagOrdenacaoPath Item = TTagOrdenacaoPath::opNenhum;
  // "(nenhum)", "CNPJ", "Modelo", "Data", "Literal".
  QString GetDisplayName() const;
};

// The order in which the parts of a saved file's folder are appended.
class TOrdenacaoPath {
public:
  TOrdenacaoPathItem& Add();
  TOrdenacaoPathItem& Items(int Index) { return itens_.at(Index); }
  const TOrdenacaoPathItem& Items(int Index) const { return itens_.at(Index); }
  int Count() const { return static_cast<int>(itens_.size()); }
  void Clear() { itens_.clear(); }
  void Assign(const TOrdenacaoPath& de) { itens_ = de.itens_; }

private:
  std::vector<TOrdenacaoPathItem> itens_;
};

class TDownloadConf {
public:
  QString PathDownload;
  bool SepararPorNome = false;
  void Assign(const TDownloadConf& de) { *this = de; }
};

class TArquivosConf : public TParteConf {
public:
  explicit TArquivosConf(TConfiguracoes* configuracoes);
  virtual void Assign(const TArquivosConf& de);
  void GravarIni(TIni& AIni) override;
  void LerIni(const TIni& AIni) override;

  // With an owner, an empty folder becomes the program folder's "Docs"
  // ("Schemas") the first time it is asked; answered trimmed with a
  // trailing separator, and stored so.  Without an owner empty stays empty.
  QString PathSalvar() const;
  void SetPathSalvar(const QString& valor) { pathSalvar_ = valor; }
  QString PathSchemas() const;
  void SetPathSchemas(const QString& valor) { pathSchemas_ = valor; }
  // The endpoint table's file: the program folder + ResourceName + ".ini".
  QString IniServicos() const;
  void SetIniServicos(const QString& valor) { iniServicos_ = valor; }
  bool Salvar = true;
  bool AdicionarLiteral = false;
  bool SepararPorCNPJ = false;
  bool SepararPorModelo = false;
  bool SepararPorAno = false;
  bool SepararPorMes() const { return separarPorMes_; }
  void SetSepararPorMes(bool valor);  // false also clears SepararPorDia
  bool SepararPorDia() const { return separarPorDia_; }
  void SetSepararPorDia(bool valor);  // true also sets SepararPorMes
  TOrdenacaoPath OrdenacaoPath;
  TDownloadConf DownloadDFe;

  // The folder of a saved file, created with its parents.  APath empty:
  // PathSalvar.  Data null: now.  The order of the parts is derived from the
  // flags on the first call that finds any, and kept from then on.
  virtual QString GetPath(const QString& APath, const QString& ALiteral, const QString& CNPJ = {},
                          const QDateTime& Data = {}, const QString& ModeloDescr = {});
  QString GetPathDownload(const QString& xNome = {}, const QString& CNPJ = {}, const QDateTime& Data = {});
  QString GetPathDownloadEvento(TnfTpEvento tipoEvento, const QString& xNome = {}, const QString& CNPJ = {},
                                const QDateTime& Data = {});

protected:
  // Folder + separator + parte (the separator not doubled).
  static QString JuntarPasta(const QString& pasta, const QString& parte);
  // Creates the folder (through ResolverCaminho) when missing.
  static void CriarPasta(const QString& pasta);
  QString AcrescentarLiteralEvento(const QString& pasta, TnfTpEvento tipoEvento) const;

private:
  QString PastaPadrao(QString& campo, const QString& nome) const;
  void DerivarOrdenacao();
  QString BaseDownload(const QString& xNome);
  QString ParteData(const QDateTime& Data) const;
  mutable QString pathSalvar_, pathSchemas_, iniServicos_;  // fixed at first use
  bool separarPorMes_ = false;
  bool separarPorDia_ = false;
};

class TRespTecConf : public TParteConf {
public:
  explicit TRespTecConf(TConfiguracoes* configuracoes);
  virtual void Assign(const TRespTecConf& de);
  void GravarIni(TIni& AIni) override;
  void LerIni(const TIni& AIni) override;
  int IdCSRT = 0;
  QString CSRT;
};

class TConfiguracoes : public QObject {
public:
  // AOwner: null, or an object that is a DonoConfiguracoes (else
  // EVAZaDFeException "Owner de TConfiguracoes deve ser do tipo TVAZaDFe").
  explicit TConfiguracoes(QObject* AOwner = nullptr);

  TGeralConf& Geral() const { return *fpGeral; }
  TWebServicesConf& WebServices() const { return *fpWebServices; }
  TCertificadosConf& Certificados() const { return *fpCertificados; }
  TArquivosConf& Arquivos() const { return *fpArquivos; }
  TRespTecConf& RespTec() const { return *fpRespTec; }
  QString SessaoIni;
  QByteArray ChaveCryptINI;

  virtual void Assign(const TConfiguracoes& DeConfiguracoes);
  // Also makes the file readable only by its owner and group.
  virtual void GravarIni(TIni& AIni);
  virtual void LerIni(const TIni& AIni);
  // The file's lines become WebServices.Params; a missing file raises
  // EVAZaDFeException "Arquivo de Parâmetro não encontrado: " + name.
  void LerParams(const QString& NomeArqParams);

  DonoConfiguracoes* Dono() const { return dono_; }

protected:
  struct SemPartes {};
  // For a derived configuration: it calls CriarPartes in its own
  // constructor, so that its factories are the ones called.
  TConfiguracoes(QObject* AOwner, SemPartes);
  void CriarPartes();
  virtual TGeralConf* CriarGeralConf();
  virtual TWebServicesConf* CriarWebServicesConf();
  virtual TCertificadosConf* CriarCertificadosConf();
  virtual TArquivosConf* CriarArquivosConf();
  virtual TRespTecConf* CriarRespTecConf();

private:
  DonoConfiguracoes* dono_ = nullptr;
  TGeralConf* fpGeral = nullptr;
  TWebServicesConf* fpWebServices = nullptr;
  TCertificadosConf* fpCertificados = nullptr;
  TArquivosConf* fpArquivos = nullptr;
  TRespTecConf* fpRespTec = nullptr;
};
