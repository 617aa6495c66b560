#pragma once
// trelCarPed ("Carteira de Pedidos"): what the sales of a period sold, one
// line per reference, colour and unit value, with one column per size where
// the company's products have sizes, totals per reference and grand totals,
// printed at once as a 132-column text listing.
#include <QString>

#include "business/grade_celulas.h"
#include "foundation/ui/form.h"

class Consulta;
class QLabel;
class QLineEdit;
class QPushButton;
class TRadioGroup;
class tEditFind;
class tRelSof1;

class trelCarPed : public TForm {
  Q_OBJECT
public:
  explicit trelCarPed(QWidget* dono = nullptr);

  tEditFind *eCodSecMer, *eCodMer, *eCodCli;
  QLineEdit *eDatIni, *eDatFin;
  TRadioGroup* rgOrd;
  QPushButton* bImp;
  QLabel *lRod, *lDat, *lHor;
  Consulta* qMer;
  QString sql;
  CopiaGrade sg, sgImp;   // the item list and the print grid

  // "Consultar": the list of the filters, printed into the preview.
  void bImpClick();

private:
  void MontarLista();
  void ImprimeSof();
  void Cabecalho();

  tRelSof1* relatorio_ = nullptr;
};
