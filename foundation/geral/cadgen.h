#pragma once
// The generic register: edits any table of the data dictionary without a
// form of its own.  The opener sets p's table name and the form's name
// ("cad" + table) before showing it; everything else (the fields and their
// editors, extra tab sheets, captions, the standard menu, the saved layout)
// is built from the dictionary when the form is shown.  Its layout (pDad
// and what is inside it) is saved at every close.
#include "foundation/ui/form.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollArea;
class QTabWidget;
class QToolBar;
class TDataSet;
class Tabela;
class TDataSource;
class TDBGrid;
class tNavigatorNew;

class tcadGen : public TForm {
  Q_OBJECT
public:
  explicit tcadGen(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  QToolBar* tbPri;
  tNavigatorNew* nav;
  QFrame* pDad;
  QLabel* lTit;
  QTabWidget* pgDad;
  QScrollArea* sbDad2;
  TDBGrid* DBGrid1;
  QMenuBar* MainMenu1;
  QMenu* Exibir1;
  QAction* Lista1;
  QAction* Opes1;
  QMenu* relatorios;
  QAction* Avanado1;
  QMenu* pm;

private:
  void Mostrar();
  void FiltrarAtivos();
  void DefinirPrimeiroCampo();
  void AjustarTitulo();
  void PosicionarPainel();
  void Fechar(TCloseAction& acao);
  void AntesDeGravar(TDataSet& ds);
  void AposInserir(TDataSet& ds);
};
