#pragma once
// "Estorno de Duplicata Devolvida": a customer's instalment that the bank
// settled into an account comes back unpaid.  "Confirmar" takes its amount
// back out of the account with a counter-entry, marks the settlement entry
// as returned and reopens the instalment, all in one transaction written
// after the question is answered.
#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

class TmovEstDupDev : public TForm {
  Q_OBJECT
public:
  explicit TmovEstDupDev(QWidget* dono = nullptr);

  QLineEdit *eCodCli, *eRaz, *eVal, *eDat;
  QPushButton *bPes, *bCon, *bCan;
  QTableWidget* sgDup;   // "Valor", "Pgto", "Vcto"; the instalment code in the first cell's data

  void Pesquisar();
  void Confirmar();

private:
  void MostrarValor();
};
