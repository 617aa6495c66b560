#pragma once
// The NF-e component's configuration: the engine's, with the family's own
// general options (model, layout version, CSC, QR-code version, writer
// switches) and file options (folders of documents, voidings and events).
// Their keys go in the [NFe] section.
#include "nfe/model/configuracoes.h"
#include "nfe/model/enumerados_nfe.h"

class TGeralConfNFe : public TGeralConf {
public:
  explicit TGeralConfNFe(TConfiguracoes* configuracoes) : TGeralConf(configuracoes) {}
  void Assign(const TGeralConf& de) override;
  void GravarIni(TIni& AIni) override;
  void LerIni(const TIni& AIni) override;

  TnfModeloDF ModeloDF() const { return modeloDF_; }
  void SetModeloDF(TnfModeloDF valor);
  int ModeloDFCodigo() const { return modeloDFCodigo_; }
  TnfVersaoDF VersaoDF = TnfVersaoDF::ve400;
  bool AtualizarXMLCancelado = false;
  const QString& IdCSC() const { return idCSC_; }
  // The text's number in six digits ("1" is "000001", not a number "000000",
  // a longer number its first six digits).
  void SetIdCSC(const QString& valor);
  const QString& CSC() const { return csc_; }
  void SetCSC(const QString& valor) { csc_ = valor.trimmed(); }
  TnfVersaoQrCode VersaoQRCode = TnfVersaoQrCode::veqr000;
  bool CamposFatObrigatorios = true;
  TForcarGeracaoTag ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;

private:
  TnfModeloDF modeloDF_ = TnfModeloDF::moNFe;
  int modeloDFCodigo_ = 55;
  QString idCSC_;
  QString csc_;
};

class TArquivosConfNFe : public TArquivosConf {
public:
  explicit TArquivosConfNFe(TConfiguracoes* configuracoes) : TArquivosConf(configuracoes) {}
  void Assign(const TArquivosConf& de) override;
  void GravarIni(TIni& AIni) override;
  void LerIni(const TIni& AIni) override;

  bool EmissaoPathNFe = false;
  bool SalvarEvento = false;
  bool SalvarApenasNFeProcessadas = false;
  bool NormatizarMunicipios = false;
  QString PathNFe;   // empty: PathSalvar
  QString PathInu;
  QString PathEvento;
  QString PathArquivoMunicipios;

  // Modelo 0: the owner's model ("NFe" without an owner); 55 "NFe", 65
  // "NFCe", any other an empty name.
  QString GetPathNFe(const QDateTime& Data = {}, const QString& CNPJ = {}, int Modelo = 0);
  QString GetPathEvento(TnfTpEvento tipoEvento, const QString& CNPJ = {}, const QDateTime& Data = {});
  QString GetPathInu(const QString& CNPJ = {});
};

class TConfiguracoesNFe : public TConfiguracoes {
public:
  explicit TConfiguracoesNFe(QObject* AOwner = nullptr);
  TGeralConfNFe& Geral() const;
  TArquivosConfNFe& Arquivos() const;

protected:
  TGeralConf* CriarGeralConf() override;
  TArquivosConf* CriarArquivosConf() override;
};
