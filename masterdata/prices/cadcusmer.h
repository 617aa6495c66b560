#pragma once
// TcadCusMer ("Custos das Mercadorias"): the cost composition, the expense
// percentages of a sale price in key order, the last row being the net
// profit.  An empty composition gets the seven standard rows at create.
#include "foundation/ui/form.h"

class Tabela;
class TDataSource;
class TDBGrid;
class tNavigatorNew;

class TcadCusMer : public TForm {
  Q_OBJECT
public:
  explicit TcadCusMer(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  tNavigatorNew* nav;
  TDBGrid* DBGrid1;
};

// Creates the standard rows when `CusMer` is empty, in one transaction.
void CriarCustosPadrao();
