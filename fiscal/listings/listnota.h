#pragma once
// Tlist_nota ("Listagem das Notas - Número, Data, Valor"): the printed,
// uncancelled notes of a date range listed on the screen or sent raw to
// the workstation's printer.  The invoice forms open it from "Listagem Notas".
#include <QDate>

#include "foundation/ui/form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class Tlist_nota : public TForm {
  Q_OBJECT
public:
  explicit Tlist_nota(QWidget* dono = nullptr);

  QLineEdit* inicio;
  QLineEdit* fim;
  QLabel* mes;
  QCheckBox* tela;
  QPushButton* BitBtn13;
  QPlainTextEdit* Memo1;

  // The month's range of the current year and its name.
  void EscolherMes(int numero);
  void BitBtn13Click();

private:
  bool LerFaixa(QDate& de, QDate& ate);
};
