#pragma once
// TAssRel, the report wizard: list and record-card reports that users build
// over the main table of a register form, kept as named definitions in
// "\ini\<form>.rel" (one section per report), and the output settings that
// the hand-written text reports of the other subsystems borrow.
//
// The class is split by concern:
//   arel_form.cpp        the form, its lists and panels, opening
//   arel_definicoes.cpp  the definitions file: list, new, delete, save, load
//   arel_grupos.cpp      the group pages and their keys
//   arel_consulta.cpp    the available fields, the query's SQL and fields
//   arel_condicoes.cpp   conditions: SQL of each operator, reading them back
//   arel_expressao.cpp   the values of calculated fields
//   arel_saida.cpp       where a text report goes and how it is opened
//   arel_parametros.cpp  general parameters and the settings dialogs
//
// Entries of the lists are texts of parts followed by "|": an available
// field is label|id|type|[operators|]; a printed one label|id|type|width|
// title|format|; a condition field label|id|type|operators|Parametro=0/1;
// a condition value operator|first|second ("t" when none).  An id is a
// table part, "." and a field name; a related table's part is the join
// alias: table part of the parent, "_", local field, "_", related table.
//
// The SQL is PostgreSQL's: names lower-cased, checked and quoted; condition
// values go in by the field's type (numbers as numbers, dates checked,
// texts as escaped literals), never as typed.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "foundation/ui/assistente_relatorios.h"
#include "foundation/ui/form.h"

class Consulta;
class LeituraDicionario;
class QKeyEvent;
class QTimer;
struct PedidoImpressaoAssistente;
struct RelacaoCodigo;
struct tGrupos;
class tImpRel;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class SaidaTexto;
class TDataSet;
class TField;
class TPerfil;
class TRadioGroup;
class Tabela;

// One query field of the report: where it comes from and its name.
struct tCampos {
  QString TabelaMaster, CampoMaster, TabelaSlave, CampoSlave, NomeCampo, Expressao;
};

class TAssRel : public TForm, public AssistenteRelatorios {
  Q_OBJECT
public:
  explicit TAssRel(QWidget* dono = nullptr);
  ~TAssRel() override;

  // AssistenteRelatorios.  Abrir shows the wizard modally; Imprimir prints
  // the saved report number relatorio (the last one when beyond the list)
  // and returns when the print has ended.
  void Imprimir(const QString& pasta, const QString& arquivoIni, int relatorio, const QString& tabela,
                const QString& titulo) override;
  void Abrir(const QString& pasta, const QString& arquivoIni, const QString& tabela, const QString& titulo) override;

  // Opens the table, the dictionary and the definitions file, lists the
  // reports and fills the available lists.
  void Preparar(const QString& diretorio, const QString& nome, const QString& titulo, const QString& tabela);

  // ---- definitions file
  void CarregarRelatorios();
  // A typed name: refused (message) when it holds "."; empty: nothing.
  // True when the report was created and selected.
  bool NovoRelatorio(const QString& nome);
  // Asks, then removes the selected report's own section.
  void ExcluirRelatorio();
  void Salvar();
  void SalvarOndeImprimir();
  // Loads the report selected in lbRel (the loading step).
  void CarregarRelatorio();
  // Every 100 ms: the status line, "Opções da Ficha", the selected
  // printed field and condition, and loading the selected report.
  void Timer1Timer();

  // ---- pages (arel_paginas.cpp)
  static int GetFirstSelection(QListWidget* List);
  static bool MoveSelected(QListWidget* List, QListWidget* Items);
  void SetItem(QListWidget* List, int Index);
  void SetButtons();
  void IncludeBtn2Click();
  void ExcludeBtn2Click();
  void IncludeBtnClick();
  void ExcludeBtnClick();
  void SobeImpresso();
  void DesceImpresso();
  void SobeOrdem();
  void DesceOrdem();
  void eDisplayChange();
  void eComChange();
  void cbParClick();
  void SpeedButton8Click();
  void SpeedButton9Click();
  void bNovClick();
  void FormShow();
  bool FormCloseQuery();
  void FormClose();
  void FormKeyDown(int& tecla);
  // What the field lists draw for an entry: table caption (12 characters
  // at most), ".", label.
  QString TextoDesenhadoCampo(const QString& entrada) const;
  // What the condition list draws for row linha: label, operator, values.
  QStringList ColunasCondicao(int linha) const;

  // ---- groups
  QWidget* CriarGrupo();
  // Adds result row k to the page numbered pagina; false for a seventh row.
  bool CriarObjetos(QWidget* area, int pagina);
  void ExcluirGrupo(int indice);
  void ExcluirOpcao(QWidget* pagina, int linha);
  void CriarPaginasGrupo(int quantidade);
  void CarregarGrupo();
  void SalvarGrupos();
  QWidget* AreaResultados(QWidget* pagina) const;

  // ---- query
  void InserirCamposOriginais(QStringList& items, int informa);
  void PuxarCamposRelacionados(QStringList& items, const QString& tabela, int informa);
  void CriaOrdem();
  void CriarClausulaFrom(QString& from, const QString& tabela);
  void CriarCampos(const QStringList& lbCampo, bool visivel);
  QString RNC(const QString& Nome) const;
  QString RNCO(const QString& Nome) const;
  void pCalcFields(TDataSet& DataSet);
  QString CalculaExpressao(TDataSet& DataSet, const QString& expressao) const;

  // ---- output
  // documento, when given, follows the dialog's title ("Configurar
  // Impressão - Duplicata"), so that the settings of each printout say whose
  // they are.
  void ConfiguraRelatorio(const QString& diretorio, const QString& nome, const QString& sessao,
                          const QString& documento = {});
  // Reads the settings into the output panel, gives the page size of the
  // chosen kind through valores (the first quantidade of them: columns,
  // lines), resets the text cursor and opens F.  False (the user told why)
  // when F is not open.
  bool LerConfiguracaoRelatorio(const QString& diretorio, const QString& nome, const QString& sessao,
                                std::unique_ptr<SaidaTexto>& F, const std::vector<int*>& valores,
                                int quantidade);
  bool InicializarSaida(std::unique_ptr<SaidaTexto>& F);
  void CarregaParametrosGerais(const QString& NomeRelatorio, TPerfil& Ini);
  void ConfigurarImpressao();
  void ImprimirGradeReferencia();
  void rgSaiClick();
  void eImpMatChange();
  void eImpJatChange();
  void pCorClick();
  // The colour panel's colour, a Windows colour number.
  void DefinirCor(int cor);
  // The general-parameters panel's controls into the report's section.
  void SalvarParametrosGerais();
  // The control tree of the output panel from / to a section.
  void LerControles(QWidget* c, TPerfil& ini, const QString& secao);
  void GravarControles(QWidget* c, TPerfil& ini, const QString& secao);

  // ---- printing (arel_imprimir.cpp)
  // Saves the selected report and prints it from the open wizard.
  void Button1Click();
  // Parameters dialog, output, the worker and its end; returns once the
  // print has ended (the progress window answers meanwhile).
  void ImprimirRelatorioAtual();
  bool PerguntarParametros();
  PedidoImpressaoAssistente MontarPedido();
  std::vector<tGrupos> CarregarGrupos() const;
  std::vector<RelacaoCodigo> RelacoesDoCodigo(const QString& id) const;
  void TerminouImpressao();
  bool MostrarPrevia(const QString& arquivo);
  void ImprimirPrevia();
  bool TeclaPrevia(QKeyEvent* e);
  void HabilitarAreas(bool sim);
  // Called on the worker after each record with the page reached; true
  // cancels as "Cancelar" does (tests stop a print at a known point).
  std::function<bool(int)> AposRegistroImpressao;
  // The text preview box of a text-file print from the open wizard.
  QPlainTextEdit* mVis = nullptr;
  std::unique_ptr<TForm> progresso_;

  // ---- state
  QString vDir, vCaption, vNomTab, vRelAtu;
  std::unique_ptr<Tabela> vTabela;
  Consulta* p = nullptr;
  std::array<tCampos, 256> campos;
  int ContCampo = -1;
  QString IndicePrimario, Campo1, Campo2, Campo3;
  int NumCamInd = 0;
  int vNumCol = 0, vNumLin = 0;
  bool EstaAberto = false;
  // Set when a row found no visible calculated field: the query's
  // calculated fields are not worked out again until the next CriaOrdem.
  bool CalculosDesligados = false;
  std::unique_ptr<TPerfil> ini;
  std::unique_ptr<LeituraDicionario> iniTab;
  // The dialog of ConfiguraRelatorio: where and what it reads.
  QString cfgDiretorio, cfgNome, cfgSessao;

  // ---- components
  QListWidget *lbRel = nullptr, *lbImpOri = nullptr, *lbImpEsc = nullptr, *lbClaOri = nullptr,
              *lbClaEsc = nullptr, *lbCamCon = nullptr, *lbCon = nullptr;
  QPlainTextEdit *mDes = nullptr, *mRodFic = nullptr;
  QLineEdit *eNom = nullptr, *eConCab = nullptr, *eCabFic = nullptr, *eTirCon = nullptr, *eLinFic = nullptr,
            *eEntLin = nullptr;
  QLineEdit *eSelect = nullptr, *eTabela = nullptr, *eCondicao = nullptr, *eOrdem = nullptr, *eTamanho = nullptr,
            *eDescricao = nullptr, *eFormato = nullptr;
  TRadioGroup *rgSepCad = nullptr, *rgTipRel = nullptr, *rgTipCab = nullptr, *rgSai = nullptr;
  QTabWidget *pcAss = nullptr, *pcGru = nullptr;
  QComboBox* cbCamCal = nullptr;
  QWidget *pParGer1 = nullptr, *pOndImp = nullptr, *pSaiArq = nullptr, *pSaiMat = nullptr, *pSaiJat = nullptr,
          *tsOnd = nullptr;
  QScrollArea* sbParGer = nullptr;
  QLineEdit *eArq = nullptr, *eNumColArq = nullptr, *eNumLinArq = nullptr, *eCodAsc = nullptr,
            *eNumColMat = nullptr, *eNumLinMat = nullptr, *eTamCar = nullptr, *eNumColJat = nullptr,
            *eNumLinJat = nullptr;
  QComboBox *eImpMat = nullptr, *eImpJat = nullptr;
  QLabel *lDriMat = nullptr, *lDriJat = nullptr;
  QCheckBox *cbCon = nullptr, *cbNeg = nullptr, *cbEjeFin = nullptr;
  QSpinBox* udTamCar = nullptr;
  QFrame* pCor = nullptr;
  QPushButton *bSim = nullptr, *bNao = nullptr, *bGraRef = nullptr;
  QPushButton *IncludeBtn2 = nullptr, *ExcludeBtn2 = nullptr, *IncludeBtn = nullptr, *ExcludeBtn = nullptr;
  QLineEdit *eDes = nullptr, *eTam = nullptr, *eFor = nullptr, *eCom = nullptr, *eCom2 = nullptr;
  QLabel *lTamDes = nullptr, *lE = nullptr, *lStatusDica = nullptr, *lStatusData = nullptr, *lStatusHora = nullptr;
  QComboBox* cbCom = nullptr;
  QCheckBox* cbPar = nullptr;
  QGroupBox* gbFic = nullptr;
  QTimer* Timer1 = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void LigarPaginas();
  void MoverEntre(QListWidget* de, QListWidget* para);
  QString OperadorEscolhido() const;
  QString ValorEdit(const QLineEdit* e) const;
  static void MaiusculasValor(QLineEdit* e);
  static void PreencherValor(QLineEdit* e, const QString& valor);
  void MostrarCondicao(int i);
  QString DicaDoFoco() const;
  bool preenchendo_ = false;
  QString entradaMostrada_;
  void MostrarProgresso(tImpRel& trabalho);
  std::unique_ptr<SaidaTexto> saidaImpressao_;
  int tipoSaidaImpressao_ = -1;
  void ListarCampos();
  void CarregarCamposImpressos();
  void CarregarOrdem();
  void CarregarCondicoes();
  void CarregarParametrosCondicoes();
  void CarregarFicha();
  void LerOndeImprimir();
  QString Chave(const QString& nome) const;   // key name + "." + computer name
  void PuxarRelacionados(QStringList& items, const QString& tabela, int informa, QStringList& visitadas);
  void JuntarRelacionados(QString& from, const QString& tabela, const QString& aliasTabela, QStringList& visitadas);
};

// The operator letters a field of the main table (by its field type) or of
// a related table (by its type word) allows.
QString OperadoresPorTipo(const TField& campo);
QString OperadoresPorPalavra(const QString& tipo);
// Part i (from 0) of an entry split at "|".
QString ParteEntrada(const QString& entrada, int i);
