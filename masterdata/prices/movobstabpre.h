#pragma once
// "Observação da Tabela de Preço": the table's `Obs`, printed under the
// price list.  The caller puts the table row in edit before and posts it
// on "Confirmar" (cancels it otherwise).
#include "foundation/ui/form.h"

class QPushButton;
class TDataSource;
class TDBMemo;

class TmovObsTabPre : public TForm {
  Q_OBJECT
public:
  TmovObsTabPre(TDataSource* tabela, QWidget* dono = nullptr);

  TDBMemo* mObs;
  QPushButton *bOk, *bCan;
};
