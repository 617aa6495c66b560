#pragma once
// "Devolução de Item Vendidos": part of one item of a posted sale comes
// back.  The user picks the customer, one of the customer's sales and one
// of its items, types the quantity returned, and the shared return routine
// (DevolverItemVenda) records the return, lowers the sale and puts the
// quantity back into stock.  Opened modally by the main menu; the grids
// are not read again after a return.
#include <QString>

#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

class tMovDevIteVen : public TForm {
  Q_OBJECT
public:
  explicit tMovDevIteVen(QWidget* dono = nullptr);

  bool bAchouVenda = false;   // the typed sale code found items
  bool bAchouItem = false;    // the chosen product is among them
  QString vcodMer;            // code of the chosen product

  QLineEdit* eCodCli;
  QLineEdit* eCli;
  QPushButton* bMosVen;
  QLineEdit* eCodPedSai;
  QTableWidget* sgPedSai;
  QLineEdit* eCodBar;
  QLineEdit* eMer;
  QTableWidget* sgIte;
  QLineEdit* eQuaDev;
  QLineEdit* eValUni;
  QLineEdit* eValTot;
  QPushButton* bCon;
  QPushButton* bCan;
  QTimer* Timer1;

  // The 300 ms step: "Valor Total:" = unit value x quantity returned.
  void Timer1Timer();

private:
  void MostrarVendas();
  void VendaAlterada();
  void EscolherItem(int linha);
  void ReferenciaSaiu();
  void Confirmar();
  bool VendaNaoBaixada() const;
  int LinhaDoProduto(const QString& codMer) const;
};
