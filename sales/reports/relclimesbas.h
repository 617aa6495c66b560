#pragma once
// TRelCliMesBas ("Relatório de Clientes por Mês Base"): the active customers
// whose base month (a user field of the customer table) is the month typed.
#include <QString>

#include "foundation/ui/form.h"

class Consulta;
class QLineEdit;
class QListWidget;
class QPushButton;
class tRelSof1;

class TRelCliMesBas : public TForm {
  Q_OBJECT
public:
  explicit TRelCliMesBas(QWidget* dono = nullptr);

  Consulta* q;
  QLineEdit* eMesBas;
  QListWidget* lbOrd;
  QPushButton *SpeedButton4, *SpeedButton5, *BitBtn1;

  // "Pesquisar": a base month from 1 to 12, then the printed list.
  void BitBtn1Click();

private:
  void Cabecalho();
  void ImprimeSof();

  QString sql;
  tRelSof1* relatorio_ = nullptr;
};
