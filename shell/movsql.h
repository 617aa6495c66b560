#pragma once
// tMovSql: the SQL console, for users with the right "movSQL".  Two script
// tabs (Memo1 with Query1, Memo2 with Query2); the grid DBGrid1 shows,
// through DataSource1, the query of the active tab.
//
// "Executar" opens a script whose first line holds SELECT and executes any
// other.  A plain SELECT is read a page at a time (ConsultaCursor, read
// only), so a big result shows its first rows at once and lTem its time and
// count; another opened text (UPDATE ... (SELECT ...)) runs as typed, as a
// plain Consulta.  Bytea and text columns get a tab each under the grid
// (PageControl1) with a memo bound to the column.
//
// "Filtrar", "Excluir" and the live results (a click on Panel1) act on
// Query1 only.  A filter reads the result again, so it is refused (with a
// message) for an opened text other than a plain SELECT.  Live results reopen Query1 whole as a data set that posts
// by key when every column of its rows comes from one table with its key
// among them; otherwise the console says why and nothing changes.
//
// The scripts that begin with SELECT are kept as sql1.txt/sql2.txt in
// PastaArquivosTemporarios; the placement in \ini\telas.ini, section of the
// form's name, keys Lef, Top, Wid, Hei.  A pending edit of Query1 is posted
// when the window closes (the inactivity close cancels it first); the
// window is then freed.
#include "foundation/ui/form.h"

class Consulta;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TDBGrid;
class TDataSource;

class tMovSql : public TForm {
  Q_OBJECT
public:
  explicit tMovSql(QWidget* dono = nullptr);

  QMenuBar* MainMenu1;
  QMenu* Operaes1;
  QAction* Excluir1;
  QAction* Colar1;
  QAction* Copiar1;
  QAction* Recortar1;
  QAction* LimparCaracteres1;
  QTabWidget* pgSql;
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  TDBGrid* DBGrid1;
  TDataSource* DataSource1;
  QTabWidget* PageControl1;
  QFrame* Panel1;
  QPushButton* Button1;
  QLineEdit* eFil;
  QPushButton* Button2;
  QLabel* lTem;
  // Replaced at every "Executar" of their tab (a paged or a plain query).
  Consulta* Query1;
  Consulta* Query2;

  void FormShow();
  void FormClose(TCloseAction& acao);
  void Button1Click();
  void Button2Click();
  void pgSqlChange(int aba);
  void Excluir1Click();
  void LimparCaracteres1Click();
  void lTemDblClick();
  void Panel1Click();

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  QPlainTextEdit* EditorAtivo() const;
  Consulta*& ConsultaDaAba(int aba);
  Consulta* NovaConsulta(int aba, bool paginada);
  void TrocarConsulta(Consulta*& atual, Consulta* nova);
  void MostrarTempo(qint64 inicio, Consulta& q);
  void LimparObjetos();
  void CriarAbasObjetos(Consulta& q);
  bool ResultadoVivo();
  void AjustarEdicaoDaGrade();
  void AcaoNoEditor(const char* acao);
  QWidget* Moldura();
  void RestaurarPosicao();
  void GuardarPosicao();

  bool vivo_ = false;        // Query1 posts its changes
  bool repetivel_ = false;   // Query1 is a plain SELECT: reading it again changes nothing
};

// "Executar SQL" and Ctrl+F12: checks "movSQL" (the check tells a refusal),
// creates the console once and shows it; a second call brings the same
// window forward.  Closing frees it; the next call creates a new one.
void ExecutarSQL1Click();
