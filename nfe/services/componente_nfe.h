#pragma once
// TVAZaNFe: the NF-e (model 55) and NFC-e (model 65) component the invoice
// forms use.  On top of the component base it owns the NF-e configuration,
// the document list, the correction letters, the event batch, the voiding
// model and the web-service calls; it keeps the DANFE report it was given
// and announces its activity through OnStatusChange.  It also computes the
// NFC-e QR code and query URL, the contingency key, the schema file names
// and the status-code sets.
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "foundation/decimal.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/enumerados.h"
#include "nfe/model/enumerados_nfe.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/services/componente_dfe.h"
#include "nfe/services/danfe_nfe.h"

class TNFe;
class TNotasFiscais;
class TEventoNFe;
class TInfEvento;
class TinutNFe;
class TWebServices;
class TNFeWebService;

// Correction letters to send: their own event batch.
class TCartaCorrecao {
public:
  TCartaCorrecao();
  ~TCartaCorrecao();
  TEventoNFe& CCe() const { return *cce_; }

private:
  std::unique_ptr<TEventoNFe> cce_;
};

class TVAZaNFe : public TVAZaDFe {
public:
  explicit TVAZaNFe(QObject* AOwner = nullptr);
  ~TVAZaNFe() override;

  TConfiguracoesNFe& Configuracoes() const;
  TNotasFiscais& NotasFiscais() const { return *notasFiscais_; }
  TCartaCorrecao& CartaCorrecao() const { return *cartaCorrecao_; }
  TEventoNFe& EventoNFe() const { return *eventoNFe_; }
  TinutNFe& InutNFe() const { return *inutNFe_; }
  TWebServices& WebServices() const { return *webServices_; }

  TVAZaDFeDANFeReport* DANFE() const { return danfe_.data(); }
  void SetDANFE(TVAZaDFeDANFeReport* valor);

  TStatusVAZaNFe Status() const { return status_; }
  void SetStatus(TStatusVAZaNFe stNewStatus);

  QString GetNomeModeloDFe() override;
  QString GetNameSpaceURI() override;
  QString ObterSchemaDoServico(const QString& NomeServico) override;

  static bool CstatConfirmada(int AValue);
  static bool CstatProcessado(int AValue);
  static bool CstatCancelada(int AValue);
  static bool EhAutorizacao(TnfVersaoDF AVersao, TnfModeloDF AModelo, int AUFCodigo);
  static TSchemaNFe IdentificaSchema(const QString& AXML);
  QString GerarNomeArqSchema(TLayOut ALayOut, double VersaoServico);
  QString GerarNomeArqSchemaEvento(TSchemaNFe ASchemaEventoNFe, double VersaoServico);
  // The 36 digits printed on contingency DANFEs.
  static QString GerarChaveContingencia(const TNFe& FNFe);

  // The endpoint of a layout: the contingency authority when the emission
  // form is SVC-AN or SVC-RS, else the configured state.
  using TVAZaDFe::LerServicoDeParams;
  using TVAZaDFe::LerVersaoDeParams;
  void LerServicoDeParams(TLayOut LayOutServico, double& Versao, QString& URL, QString& Servico,
                          QString& SoapAction);
  QString LerVersaoDeParams(TLayOut LayOutServico);

  static TnfVersaoQrCode AjustarVersaoQRCode(TnfVersaoQrCode AVersaoQRCode, TnfVersaoDF AVersaoXML);
  QString GetURLConsultaNFCe(int CUF, TnfTipoAmbiente TipoAmbiente, double Versao);
  // Raises EVAZaNFeException when the CSC or its id is missing: an NFC-e
  // with a QR code hashed over a made-up code is never issued.
  QString GetURLQRCode(int CUF, TnfTipoAmbiente TipoAmbiente, const QString& AChaveNFe, const QString& Destinatario,
                       const QDateTime& DataHoraEmissao, Decimal ValorTotalNF, Decimal ValorTotalICMS,
                       const QString& DigestValue, double Versao);

  // The operations of the invoice forms.
  bool Enviar(int ALote, bool Imprimir = true, bool Sincrono = false, bool Zipado = false);
  bool Enviar(const QString& ALote, bool Imprimir = true, bool Sincrono = false, bool Zipado = false);
  bool Consultar(const QString& AChave = {});
  bool Cancelamento(const QString& AJustificativa, int ALote = 0);
  bool EnviarCartaCorrecao(qint64 idLote);
  bool EnviarEvento(qint64 idLote);
  bool Inutilizar(const QString& ACNPJ, const QString& AJustificativa, int AAno, int ASerie, int ANumInicial,
                  int ANumFinal);
  bool AdministrarCSC(const QString& ARaizCNPJ, TnfIndOperacao AIndOP, int AIdCSC, const QString& ACodigoCSC);
  bool DistribuicaoDFe(int AcUFAutor, const QString& ACNPJCPF, const QString& AultNSU, const QString& ANSU,
                       const QString& AchNFe);
  bool DistribuicaoDFePorUltNSU(int AcUFAutor, const QString& ACNPJCPF, const QString& AultNSU);
  bool DistribuicaoDFePorNSU(int AcUFAutor, const QString& ACNPJCPF, const QString& ANSU);
  bool DistribuicaoDFePorChaveNFe(int AcUFAutor, const QString& ACNPJCPF, const QString& AchNFe);

  void ImprimirEvento();
  void ImprimirEventoPDF();
  void ImprimirInutilizacao();
  void ImprimirInutilizacaoPDF();

  void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList* sMensagem = nullptr,
                   const QStringList* sCC = nullptr, const QStringList* Anexos = nullptr,
                   QIODevice* StreamNFe = nullptr, const QString& NomeArq = {},
                   const QStringList* sReplyTo = nullptr) override;
  void EnviarEmailEvento(const QString& sPara, const QString& sAssunto, const QStringList* sMensagem = nullptr,
                         const QStringList* sCC = nullptr, const QStringList* Anexos = nullptr,
                         const QStringList* sReplyTo = nullptr);

protected:
  TConfiguracoes* CriarConfiguracoes() override;

private:
  TVAZaDFeDANFeReport& DANFEExigido();
  bool ConsultarChave(const QString& chave);
  bool CompletarEvento(TInfEvento& ev);
  // The service's result; false also reports its Msg.
  bool ExecutarRelatando(TNFeWebService& servico);

  std::unique_ptr<TNotasFiscais> notasFiscais_;
  std::unique_ptr<TCartaCorrecao> cartaCorrecao_;
  std::unique_ptr<TEventoNFe> eventoNFe_;
  std::unique_ptr<TinutNFe> inutNFe_;
  std::unique_ptr<TWebServices> webServices_;
  QPointer<TVAZaDFeDANFeReport> danfe_;
  TStatusVAZaNFe status_ = TStatusVAZaNFe::stIdle;
};
