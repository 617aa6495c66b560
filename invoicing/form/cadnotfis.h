#pragma once
// The nota fiscal form.  One implementation, FormNotaFiscal, holds the
// note header `p` on `NotFis`, its item query and detail tables, the
// opening by model and series, the header rules (numbering, guards,
// deletion) and the status display; the twin classes tCadNotFisNew and
// tCadNotFis only pass their policy (variante_notfis.h).
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "foundation/ui/form.h"
#include "invoicing/form/guardas_nota.h"
#include "invoicing/form/variante_notfis.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class Consulta;
class Tabela;
class TDataSet;
class TabelaMemoria;
class TDataSource;
class TDBComboBox;
class TDBEdit;
class TDBGrid;
class TRadioGroup;
class tFiltro;
class tNavigatorNew;
class tDbGridNew;
class TransacaoProcedimento;
class TVAZaNFe;
class tRelSof1;
struct RelatoriosDanfe;

class FormNotaFiscal : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString ProTer MEMBER ProTer)
  Q_PROPERTY(int vcNotFis MEMBER vcNotFis)
  Q_PROPERTY(bool ImpSai MEMBER ImpSai)
  Q_PROPERTY(bool ImpNotEnt MEMBER ImpNotEnt)

public:
  FormNotaFiscal(const VarianteNotaFiscal& variante, QWidget* dono);
  ~FormNotaFiscal() override;
  const VarianteNotaFiscal& Variante() const { return variante_; }

  // ---- Form state ------------------------------------------------------------
  QString ProTer = QStringLiteral("P");
  int vcNotFis = 0;
  bool CanNot = false, vPerImpNot = false, PaiBra = false, TemST = false, ImpSai = false, ImpNotEnt = false;
  QString UsaAssImp, CodSitOpeSimNacDos, vForValUni, vDesMer, vPasNot, vSqlImp;
  QDateTime t;

  // ---- Components ---------------------------------------------------------------
  Tabela* p;
  TDataSource* dsp;
  Consulta *qIte, *qImp;
  TDataSource* dsIte;
  Tabela *tIteNot, *tParNotFis, *tNotFisRef;
  // In memory: the notes chosen for sending; the items whose NCM must be
  // corrected, shown in the grid tDbGridNew2 of the panel pLeiTra.
  TabelaMemoria *tNotFisEnv, *tAceNcm;
  TDataSource* dsAceNcm;
  tFiltro* Filtro;
  tNavigatorNew* nav;
  QLineEdit *eCodNot, *eCodFor, *eChaAceNfe, *eAviCan, *eCodFor_ntra;
  QLabel *lCodFor, *lSitNfe, *lChaAce, *lIte, *lCod;
  QPushButton *bEnvNfe, *bInsImp, *bAltImp, *bExcImp, *bPesVol;
  QCheckBox *cbCan, *cbImp, *cbEnt;
  TDBEdit *eCod, *eSer, *eMod, *eDat, *eCFOP, *eRua;
  TDBComboBox* dbSitFre;
  QFrame *pAviCan, *pFat, *pModNotFis, *pOpeNotFis, *pImpNF, *pLeiTra;
  tDbGridNew* tDbGridNew2;
  QComboBox* cbTipMov;
  TRadioGroup *rgEntSai, *rgModNotFis, *rgOpe;
  QLineEdit *eOutMod, *eCodNotFis_n1, *eImpIni, *eImpFin;
  QPushButton *bSaiAss, *bConOpe, *bConMod;
  TDBGrid* grdIte;
  QAction *EnviarNFe1, *EnviarTodasNFe1, *N1, *BuscarPedido1, *N2, *CancelarNFe1, *InutilizarNFe1, *EnviarEmailNFe1,
      *ImportadosistemaDOS1, *AlterarConfiguracao1, *NotaFiscal1, *CopiadaNota1, *Intervalo1, *DANFE1, *N3,
      *ListagemNotas1, *Fechar1;
  QTimer* tSitNfe;
  TVAZaNFe* VAZaNFe1 = nullptr;
  // The DANFE reports of the component, one per paper.
  std::unique_ptr<RelatoriosDanfe> Danfes;

  // ---- Fiscal-document component ------------------------------------------------
  // Binds the component to the company's NF-e settings for the current model.
  void ConfigurarComponenteVAZA();
  // A replacement for the configured certificate (see certificado_novo.h);
  // vencido: the configured one has expired (the older form searches again
  // the same day then).
  QString ProcurarNovoCertificado(const QString& Serial, const QString& Cnpj, bool vencido = false);

  // ---- Output: DANFE, copies, e-mail, change of model ----------------------------
  QAction *ConfigurarImpresso1 = nullptr, *rocarModelodeNota1 = nullptr, *CpiadaNota2 = nullptr,
          *ConfigurarNotaFiscal1 = nullptr, *Etiquetas1 = nullptr;
  bool vVisualizaRelatorio = false;
  void ImprimirNFe1Click();
  void ConfigurarImpresso1Click();
  void EnviarEmailNFe1Click();
  // After an authorised send: the note to its party's address, unseen.
  void EnviarEmailNotaCliente();
  void rocarModelodeNota1Click();
  void CpiadaNota2Click(bool visualizar);
  void ImprimeCopiaNota();
  void Orcamento1Click();
  void ConfigurarNotaFiscal1Click();
  void Etiquetas1Click();

  // ---- The record (invoice record and its tables) ------------------------------
  // Writes the status triple of the current note without the edit guard and
  // the post checks.
  void MudaStatusNotFis(int Imp, int SitNfe, int Can);
  QString pSitNfeGetText() const;
  // The cancelled (5) / denied (6) warning with the reason of the key shown.
  void AvisoNfe(int tipo);
  // The status triple and model of the current note.
  EstadoNota Estado() const;
  // Shows a refusal (and aborts silently): the guard of every command that
  // writes what the signed document carries.
  void ConferirDocumentoPodeMudar();

  // ---- Opening ----------------------------------------------------------------------
  void FormShow();
  void OperacaoNotaFiscal(int pOpe, int pCodNotFis);
  void tSitNfeTimer();
  void Fechar1Click();
  // An operation of the assistant (1 to 5) that another part installs.
  using OperacaoAssistente = std::function<void(FormNotaFiscal&)>;
  static void InstalarOperacaoAssistente(int pOpe, OperacaoAssistente op);
  // Runs an installed operation on the current note; false when none is.
  bool ExecutarOperacaoInstalada(int pOpe);
  // Commands of other parts that opening runs: the send of the current note
  // (as its menu item does), the sale import of the TS file, and the
  // totals (run before the note is printed).
  enum class AcaoNota { EnviarNota, ImportarVendaTs, Somar };
  static void InstalarAcaoNota(AcaoNota acao, OperacaoAssistente op);
  bool ExecutarAcaoNota(AcaoNota acao);
  // The incident report of a close that found a transaction open (subject,
  // list); by default the export mail.  Returns the previous one.
  using AvisoIncidente = std::function<void(const QString& assunto, const QStringList& lista)>;
  static AvisoIncidente InstalarAvisoIncidente(AvisoIncidente aviso);
  // The company's CNPJ digits, from its NF-e settings file.
  QString CnpjEmpresa() const;

  // ---- Header rules ----------------------------------------------------------------
  void pBeforeInsert();
  void pAfterInsert();
  void pBeforeEdit();
  void pBeforePost();
  void pBeforeDelete();
  void pAfterPost();
  void pAfterCancel();
  void pAfterDelete();

  // ---- Status display ---------------------------------------------------------------
  void dspDataChange(const QString& campo);
  void dspStateChange();
  void cbTipMovChange();
  // Enter in the search edits.
  void Localizar();
  void eDatChange();
  void ListagemNotas1Click();
  // A click in the NCM grid: the NCM column edits, with its mask.
  void tDbGridNew2CellClick(const QString& campo);

  // ---- Header details ------------------------------------------------------------------
  // A carrier code typed: the carrier's columns from the supplier register.
  void eCodFor_ntraChange();

private:
  void LigarComandosSaida();
  // After the controls by model: the output commands that can run.
  void HabilitarComandosSaida();
  tRelSof1* relCopia_ = nullptr;   // the copy report's engine while it runs
  void CriarDados();
  void CriarTabelasMemoria();
  void DeclararObservacaoItens();
  void LigarComponentes();
  void FormCreate();
  void AbrirArquivoNFe();
  bool EscolherModelo();
  void DefinirSerie();
  QString ClausulaOnde() const;
  void ReabrirNotas();
  void AplicarControles();
  void AplicarLegendas();
  void PrepararAssistente();
  void VerificarUltimaNota();
  void TratarUltimaNota(bool importa);
  bool ApagarUltimaNota(bool importa) const;
  void FormClose(TCloseAction& acao);
  void PostarAntesDoDetalhe();
  void AbrirItens();
  void MostrarChave();
  void MostrarMotivoCancelamento();
  void MontarNatureza();
  void MostrarRecusa(const RecusaNota& r);
  void IniciarTransacaoRegistro();
  void ConcluirTransacaoRegistro(bool confirmar);
  bool LocalizarNumero(const QString& cod, const QString& fornecedor);

  const VarianteNotaFiscal& variante_;
  std::unique_ptr<TransacaoProcedimento> transacaoRegistro_;
  bool abertura_ = false;      // FormShow ran
  bool semGuarda_ = false;       // MudaStatusNotFis writes
  bool semMudanca_ = false;      // data-change handling off
  QString arquivoNFe_;
  QString janela_;
  QHash<QString, QString> valoresEdicao_;
  int itensDe_ = -2;            // the note whose items qIte holds   // the note as its edit began               // the window condition of the older form
};

class tCadNotFisNew : public FormNotaFiscal {
  Q_OBJECT
public:
  explicit tCadNotFisNew(QWidget* dono = nullptr);
};

class tCadNotFis : public FormNotaFiscal {
  Q_OBJECT
public:
  explicit tCadNotFis(QWidget* dono = nullptr);
};
