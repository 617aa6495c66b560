#pragma once
// TRelHisMovCli ("Relatório Histórico de Movimentação do Cliente"): the
// purchases of one customer, or of one vehicle plate, newest first, with
// their instalments (payment, term, late charge) and items when asked,
// closing with what was bought, what is overdue and what is to fall due.
#include <QString>

#include "foundation/ui/form.h"

class Consulta;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class tEditFind;
class tRelSof1;

class TRelHisMovCli : public TForm {
  Q_OBJECT
public:
  explicit TRelHisMovCli(QWidget* dono = nullptr);

  Consulta* q;
  tEditFind *eDat, *eCodCli;
  QLabel* lPlaVei;
  QLineEdit* ePlaVei;
  QCheckBox *cbExiPar, *cbExiIte;
  QPushButton* BitBtn1;

  // "Pesquisar": a customer or a plate is required; prints the history.
  void BitBtn1Click();

private:
  void LerContato(int cliente);
  void ImprimeSof();

  QString sql;
  QString vConCli;
  tRelSof1* relatorio_ = nullptr;
};
