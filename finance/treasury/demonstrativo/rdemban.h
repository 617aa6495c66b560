#pragma once
// TRelDemBan ("Relatório Demonstrativo Bancário"): the money of the
// accounts that take part in the cash flow, less their issued cheques not
// yet cleared, and then, day by day over the period, the unpaid payable
// instalments that fall due, each with the balance left after it.
#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class tRelSof1;

class TRelDemBan : public TForm {
  Q_OBJECT
public:
  explicit TRelDemBan(QWidget* dono = nullptr);

  QLineEdit *eIniPag, *eFimPag, *eCodCat, *eCat;
  QPushButton* bConsultar;

  void Consultar();
  void ImprimeResumido();

private:
  void MostrarCategoria();
  void CabecalhoColunas(tRelSof1& r);
};
