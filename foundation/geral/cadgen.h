#pragma once
// The generic register: edits any table of the data dictionary without a
// form of its own.  The opener sets p's table name and the form's name
// ("cad" + table) before showing it; everything else (the fields and their
// editors, extra tab sheets, captions, the standard menu, the saved layout)
// is built from the dictionary when the form is shown.  Its layout (pDad
// and what is inside it) is saved at every close.
#include "foundation/geral/componentes_cadastro.h"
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

class tcadGen : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tcadGen(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  QToolBar* tbPri;
  QLabel* lTit;
  QTabWidget* pgDad;
  QScrollArea* sbDad2;
  TDBGrid* DBGrid1;
  QMenu* pm;

private:
  void Mostrar();
  void FiltrarAtivos();
  void DefinirPrimeiroCampo();
  void AjustarTitulo();
  void PosicionarPainel();
  void Fechar(TCloseAction& acao);
  void AposInserir(TDataSet& ds);
};
