#pragma once
// The generic lookup form (FinGer, "Encontrar").
//
// One form serves every code field: PesquisarTabela describes the field,
// finds its table and lets the form set itself up (Preparar) over that
// table: a table lookup (the table itself, in the order of one of its
// indexes) or a query lookup (the select of a find.ini section, read
// through a server-side cursor).  The search runs as the person types: a
// table lookup moves to the nearest row with one keyed query; a query
// lookup re-queries with LIKE patterns when the first character changes
// (or on a partial search, about a second after the last key) and finds
// the further characters in the open result.
//
// Deleted rows (ativo = 0) are hidden; "Excluídos" shows them and
// "Recuperar" (with the register's right to change) brings one back.
// "Cadastro" and "Inserir" ask the main window for the register through
// Pg and search for the key it hands back.  For products the form also
// shows cost, margin, a photo and the stock by size.
//
// The order, the search text and the value chosen last are kept per user in
// \ini\config.ini, with the three check boxes.
#include <QStringList>
#include <memory>
#include <vector>

#include "foundation/geral/find_ini.h"
#include "foundation/ui/form.h"

class ConsultaCursor;
class Consulta;
class LeituraDicionario;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QTimer;
class Tabela;
class TDataSet;
class TDataSource;
class TField;
class tDbGridNew;
class tFiltro;
struct tObjeto;

class TFinGer : public TForm {
  Q_OBJECT
public:
  explicit TFinGer(QWidget* dono = nullptr);
  ~TFinGer() override;

  // Sets the form up for the described field (the table known): find.ini,
  // data set, grid fields, filter, layout and search orders.  False when
  // the field's table is unknown (nothing to search).
  bool Preparar(const tObjeto& objeto);
  // Opens on the order whose first field is campo (any case), in place of
  // the one the caller's field or the saved state would choose; nothing
  // changes when there is no such order.
  void AbrirNaOrdem(const QString& campo);

  // The data dictionary, read once for the form's life.
  const LeituraDicionario& Dicionario();

  // The data set shown: the table component or the query.
  TDataSet* DataSetAtual() const;
  // What the lookup hands back when confirmed, of the current row: the
  // field the asking box takes (campoDaCaixa, when the row has it), else the
  // field Resultado, or the link's key, or the first grid field.
  QString ValorEscolhido(const QString& forestKey, const QString& campoDaCaixa = {}) const;
  bool ModoInsercao() const { return modoInsercao_; }

  // The searches and handlers, public so that the program's timers and
  // tests drive them alike.
  void Busca();
  void eFindChange();
  void tBusParTimer();
  void Timer1Timer();
  void cbCamChange();
  void bConClick();
  void bExcClick();
  void bRecClick();
  void cadastroClick();
  void inserirClick();
  void SelecionarOrdem(int indice);   // F5 .. F8
  QString EspecOrdemAtual() const;    // "table.field;table.field..." of the current order

  // Components.
  QFrame* pFil;
  QTabWidget* pcEst;
  QWidget* tsEst1;
  QTableWidget* sgEst1;
  QFrame* Panel4;
  QLineEdit* eFind;
  QComboBox* cbCam;
  QPushButton* bCon;
  QProgressBar* gPar;
  QCheckBox* cbPar;
  QCheckBox* cbEst;
  QCheckBox* cbCus;
  QFrame* Panel5;
  tDbGridNew* DBGrid2;
  QLabel* Image1;
  QListWidget* rel;
  QFrame* pDet;
  QFrame* pDadProVal;
  QLabel* DBText2;
  QLabel* DBText3;
  QFrame* Panel1;
  QFrame* pTecAta;
  QFrame* Panel2;
  QFrame* pBot;
  QPushButton* bExc;
  QPushButton* bRec;
  QCheckBox* cbRecVar;
  QPushButton* ok;
  QPushButton* cancelar;
  QPushButton* cadastro;
  QPushButton* inserir;
  Tabela* p;
  ConsultaCursor* q;
  TDataSource* ativo;
  tFiltro* Filtro;
  QTimer* Timer1;
  QTimer* tBusPar;
  Consulta* qDetMer;

  // State.
  QString NumCad;               // the lookup's name: the find.ini section, else the table
  QString NomeCampoChamou;      // the field that asked (or the table)
  bool IgnoreTecla = false;     // the next search only moves the caret
  bool AbrirParcial = false;
  QStringList CamposTipos;      // name=type of each grid field
  qint16 NumCar = 1;            // characters that decide a re-query
  tCadFind cad;
  bool F3 = false;              // the order was chosen by the caller's field

private:
  struct CampoDaGrade;
  struct Ordem;

  void CriarComponentes();
  void LigarBotoes();
  // Set-up.
  void PrepararDataSet(const QString& detalhes);
  void DefinirCamposGrade(const DefinicaoFind* definicao);
  void AplicarCampos();
  void AplicarFiltro();
  void Arrumar();
  void DisporEm(int largura);
  int FaltaAoLadoDaGrade() const;
  void MontarOrdens();
  void EntrarModoInsercao(const QString& valor);
  // Searching.
  void AplicarOrdem();
  void Reconsultar(const QStringList& itens, const QString& texto);
  QString TipoNoDicionario(const QString& item) const;
  bool Consultando() const;
  // Events.
  void FormShow();
  void FormActivate();
  void FormClose();
  void FormKeyDown(int& tecla, Qt::KeyboardModifiers mods);
  bool eFindKeyDown(int tecla);
  void TomarLetraPendente();
  void ativoDataChange();
  // The list's description: the current row, column by column.
  void AnunciarLinha();
  void MontarRotulosOrdem();
  void EspalharBotoes();
  QList<QPushButton*> BotoesSeguintes() const;
  void AjustarBotoes();
  void RestaurarEstado();
  QString SecaoEstado(bool semSufixo) const;
  void PedirCadastro(bool inserindo);
  QString CampoDoCadastro() const;
  void Confirmar();
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // Products.
  bool TabelaProdutos() const;
  QString SelectProdutos() const;   // empty when its tables are missing
  bool TemTabelasEstoque() const;
  void MostrarFoto();
  void PosicionarFoto();
  void PreencherEstoque();
  void AlternarCusto();
  void AlternarEstoque();

  std::unique_ptr<LeituraDicionario> dic_;
  std::vector<CampoDaGrade> campos_;
  std::vector<Ordem> ordens_;
  QString select_;              // the query lookup's select, markers filled
  QString detalhes_;
  QString filtroBase_;          // the data set's filter before the deleted-rows view
  QString campoPedido_;         // the field whose value the register hands back
  bool modoInsercao_ = false;
  bool mostrandoExcluidos_ = false;
  bool comecouPelaLetra_ = false;   // the search holds only the letter that opened it
  bool podeRecuperar_ = false;
  bool temEstoque_ = false;     // the stock tables of later subsystems exist
  bool mostrado_ = false;
};
