#pragma once
// tCadManDocFisEle ("Manifesto de Documentos Fiscais Eletrônico"): the
// register of the company's electronic manifests of fiscal documents (model
// 58, road transport by its own vehicle) with the lists under each one:
// places of loading, states of the route, drivers, toll vouchers and the
// municipalities of unloading with their invoices.  The rules without a
// window are in manifesto.h; the lists' dialogs in listas_mdfe.h.
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "fiscal/mdfe/manifesto.h"
#include "nfe/mdfe/mdfe_documento.h"
#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"

class Consulta;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class Tabela;
class TDataSource;
class TDBComboBox;
class TDBGrid;
class TVAZaMDFe;
struct TManifestoMDFe;

class tCadManDocFisEle : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tCadManDocFisEle(QWidget* dono = nullptr);
  ~tCadManDocFisEle() override;

  Tabela* p;
  TDataSource* dsp;
  // The lists of the current manifest (and the invoices of the current
  // municipality), read with the names they show.
  Consulta *qLocCar, *qUniFedPer, *qCon, *qValPed, *qMunDes, *qDocFis;
  TDataSource *dsLocCar, *dsUniFedPer, *dsCon, *dsValPed, *dsMunDes, *dsDocFis;

  TDBGrid *DBGrid1, *gLocCar, *gUniFedPer, *gCon, *gValPed, *gMunDes, *gDocFis;
  QPushButton *bInsLocCar, *bExcLocCar, *bInsUniFedPer, *bExcUniFedPer, *bInsCon, *bExcCon, *bInsValPed,
      *bExcValPed, *bInsMunDes, *bExcMunDes, *bInsDocFis, *bExcDocFis, *bInserirVeiculo, *bAlterarObs;
  QPushButton *bEnviar, *bImprimir, *bEmail;
  TDBComboBox *cbUniCar, *cbCodUniFedDes, *cbCodUniFedPro;
  QLineEdit *eSitMdf, *eChave, *eModMDF, *eLocalizar;
  // The names beside the vehicle's body, wheelset, state and owner-type codes.
  QLineEdit *eTipCar, *eTipRod, *eUniFedVei, *eTipPro;
  QLabel* lSituacao;
  QCheckBox* cbProprietario;
  QGroupBox* pProprietario;
  QTabWidget *pcPaginas, *pcDocumentos;
  QAction *Observacao1, *Movimento1Acao, *DAMDFE1, *ConfigurarImpressao1;
  QAction *EnviarMDFe1, *EncerrarMDFe1, *EnviarEmailMDFe1, *CancelarMDFe1;
  QTimer* tAtualizar;

  // The timer's work: while the manifest shown is being sent (status 1), the
  // header is read again so that a result another workstation recorded shows.
  void AtualizarEmProcesso();
  // "Observação" (menu) and "A" (the button, with its own refusals first).
  void ObservacaoClick();
  void AlterarObservacaoClick();
  // "Inserir Veículo": a vehicle of the register copied into the header.
  void InserirVeiculoClick();
  // "&Localizar:": the manifest of the typed code.
  void LocalizarCodigo();
  // The status of the current manifest (empty reads 0).
  int Situacao() const;
  int CodigoAtual() const;
  // Saves the header while it is still being inserted, so that a list row
  // gets its key.  False when it could not be saved.
  bool SalvarCabecalhoInserido();
  // Refuses (and tells) a manifest authorised, cancelled or closed.
  bool ManifestoFinalizado();
  // Reads the lists again, the status, the key and what follows them.
  void MostrarManifesto();
  void LerMunicipio();
  // The manifests the send writes: PrepararComponente leaves the current
  // manifest, numbered NumMDFe, filled as the only one (see
  // preenchimento_mdfe.h; a CEP that is no number raises EConvertError).
  std::vector<TMDFe> Manifestos;
  void PrepararComponente(const QString& NumMDFe);
  // Records a change of the form's own (no printed-manifest question).
  void GravarProprio(const std::function<void()>& mudar);
  // The status recording of the send: status, printed flag and the key of
  // the document sent (which names its XML), with the edit guards off.
  void GravarSituacao(int situacao, int impresso, const QString& chave);
  // The form's MDF-e component, set up from \NFe\NFe.ini each time the
  // form is shown (envio_mdfe.h).
  TVAZaMDFe& Componente();
  // "Enviar MDF-e" (envio_mdfe.h).
  void EnviarClick();
  // "DAMDFE": the stored manifest printed (damdfe_mdfe.h).
  void ImprimirDamdfe();
  // The authorised manifest of a send: its DAMDFE as PDF, then printed.
  void DamdfeAutorizado(const TManifestoMDFe& manifesto);
  // "Configurar Impressão": the printer and copies of \ini\ManDocFis.ini.
  void ConfigurarImpressaoClick();
  // "E-mail": the fiscal e-mail form in manifest mode (email_mdfe.cpp); its
  // commands show only where that form is part of the program.
  static bool EmailDisponivel();
  void EnviarEmailClick();

private:
  void CriarDados();
  void LigarComandos();
  void MostrarChave();
  void MostrarSituacao();
  void AjustarCombos();
  // The name of each looked-up code of the header beside it; soCampo: that
  // field's only.
  void MostrarNomes(const QString& soCampo = {});
  void pOnNewRecord();
  void pBeforePost();
  void pBeforeEdit();
  void ExcluirManifestoClick();
  bool ObservacaoDigitada(QString& texto);

  std::unique_ptr<TVAZaMDFe> componente_;
  bool gravandoProprio_ = false;
  std::optional<BloqueioNumeracaoMdf> numeracao_;
};
