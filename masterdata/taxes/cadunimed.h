#pragma once
// The units of measure, tcadUniMed ("Cadastro de Unidade de Medida") on
// `UniMed`.  A unit's text is unique without regard to case; renaming a
// unit carries the new text into every product that had the old one
// (`mercador.Uni`), in the same transaction as the unit; a unit that a
// product uses cannot be deleted.
#include "foundation/ui/form.h"

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QPushButton;
class Tabela;
class TDataSource;
class TDBEdit;
class TDBGrid;
class tNavigatorNew;

class tcadUniMed : public TForm {
  Q_OBJECT
public:
  explicit tcadUniMed(QWidget* dono = nullptr);

  QString vOldUniMed;   // the unit's text when its edit began

  Tabela* p;
  TDataSource* dsp;
  QMenuBar* MainMenu1;
  QMenu* Cadastro1;
  QAction* EXCLUIR1;
  QAction* Lista1;
  tNavigatorNew* nav;
  QFrame* pDad;
  TDBEdit* eCod;
  TDBEdit* eUniMed;
  TDBEdit* eDes;
  TDBGrid* DBGrid1;
  QPushButton* bFechar;

  // The deletion of "E&xcluir" and of the navigator.
  void ExcluirUnidade();

private:
  void ConferirUnidade();
  void LevarUnidadeAosProdutos();
};
