#pragma once
// The additional taxes, fees and expenses of a document, tCadImpTax
// ("Cadastro de Impostos e Taxas") on `Des`: a description and the invoice
// value field that takes the amount.  Where a row is used (`SomOndUsa`)
// is not edited here and stays as it is.
#include "foundation/ui/form.h"

class QAction;
class QFrame;
class QMenuBar;
class Tabela;
class TDataSource;
class TDBComboBox;
class TDBEdit;
class TDBGrid;
class tNavigatorNew;

class tCadImpTax : public TForm {
  Q_OBJECT
public:
  explicit tCadImpTax(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  QMenuBar* MainMenu1;
  QAction* Lista1;
  tNavigatorNew* nav;
  QFrame* pDad;
  TDBEdit* eCod;
  TDBEdit* eDes;
  TDBComboBox* eCamNotFis;
  TDBGrid* DBGrid1;
};
