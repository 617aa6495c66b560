#pragma once
// "Vender Produto" (menu "Venda Mesa"): the waiter types the table number
// and the products ordered; Enter on an empty product code puts them on
// the table's open sale (opening it when the waiter agreed to) and takes
// them out of stock, in one transaction, and the form closes.
#include <QString>

#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

class TMovVenRes : public TForm {
  Q_OBJECT
public:
  explicit TMovVenRes(QWidget* dono = nullptr);

  QLineEdit* eNumMes;
  QPushButton* bOk;
  QLineEdit* eCodBar;
  QLineEdit* eMer;
  QLineEdit* eUni;
  QLineEdit* eQua;
  QLineEdit* eValUni;
  QLineEdit* eValTot;
  QPushButton* bIns;
  QPushButton* bExc;
  QPushButton* bCan;
  QTableWidget* sgIte;

  bool vAbrirMesa = false;   // the waiter agreed to open a table that is not open
  QString vCodMer;           // the product the typed reference found

private:
  void InformarMesa();
  void ReferenciaAlterada();
  void CalcularTotal();
  void Inserir();
  void ExcluirItem();
  void Gravar();
  int ItensLancados() const;
  void TratarTecla(int& tecla, Qt::KeyboardModifiers estado);
};
