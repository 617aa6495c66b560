#pragma once
// "Gerar Valor de Venda": which product (empty: every item) and which
// percentages the caller uses to rewrite the sale values of a document's
// items from their costs.  The dialog writes nothing: on OK the caller
// reads eCodMer, whether dsMer is enabled (tMer then stands on the product
// of that reference) and the three percentage texts.
#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class Tabela;
class TDataSource;
class TDBEdit;

class tmovGerValVen : public TForm {
  Q_OBJECT
public:
  explicit tmovGerValVen(QWidget* dono = nullptr);

  Tabela* tMer;
  TDataSource* dsMer;
  QLineEdit* eCodMer;
  TDBEdit* eMer;
  QLineEdit* ePorCus;
  QLineEdit* ePorLuc;
  QLineEdit* ePorValVen;
  QPushButton* bExe;

private:
  void ProcurarReferencia();
  void Executar();
};
