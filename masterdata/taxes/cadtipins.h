#pragma once
// The product sections, tcadTipIns ("Cadastro de Seções de
// Mercadorias/Insumos") on `SecMer`: the code, the name and the kind of the
// section's products; for sections of assets (kind 4) the panel of their
// properties (`prosecmer`).  A new section takes the next code and kind 8;
// closing reloads the section lists the product forms read.
#include "foundation/ui/form.h"

class QAction;
class QFrame;
class QGroupBox;
class QMenuBar;
class QPushButton;
class Tabela;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TDBRadioGroup;
class tNavigatorNew;

class tcadTipIns : public TForm {
  Q_OBJECT
public:
  explicit tcadTipIns(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  Tabela* tProSec;
  TDataSource* dsProSec;
  QMenuBar* MainMenu1;
  QAction* Lista1;
  tNavigatorNew* nav;
  QFrame* pDad;
  TDBEdit* eCod;
  TDBEdit* eSecMer;
  TDBRadioGroup* rgTip;
  QGroupBox* pProSec;
  TDBGrid* DBGrid2;
  QPushButton* bAlt;
  QPushButton* bIns;
  QPushButton* bExc;
  TDBGrid* DBGrid1;

  void bInsClick();
  void bAltClick();
  void bExcClick();

private:
  void NovaSecao();
  void MostrarPropriedades();
  void PostarSecao();
};
