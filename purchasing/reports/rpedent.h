#pragma once
// trelPedEnt ("Relatório de Compras"): one line per purchase with its value
// (gross + taxes + freight - discount) and quantity, the ticked orders as
// break levels with subtotals, and the totals with the average ticket, as a
// text report on \ini\relPedEnt.ini.
#include <QString>

#include "foundation/ui/form.h"
#include "purchasing/reports/filtros_compras.h"

class Consulta;
class QLineEdit;
class QPushButton;
class tEditFind;
class tOrder;
class tRelSof1;

class trelPedEnt : public TForm {
  Q_OBJECT
public:
  explicit trelPedEnt(QWidget* dono = nullptr);

  Consulta* q;
  tEditFind *eCodSecMer, *eCodMer, *eCodFor, *eCodCat;
  QLineEdit *eDatIni, *eDatFin;
  tOrder* lbOrd;
  QPushButton* bImp;

  // "Consultar": nothing at all when no purchase matches.
  void bImpClick();

private:
  void Cabecalho();
  void ImprimeSof();

  FiltrosCompras filtros_;
  QString sql;
  tRelSof1* relatorio_ = nullptr;
};
