#pragma once
// tRelSimFin ("Relatório de Simulação de Financiamento"): the PRICE
// financing of a property simulated month by month (interest, amortisation,
// balance) with its totals, shown in a grid and printed on 80 columns.
// Nothing is stored.
#include "foundation/ui/form.h"
#include "realestate/reports/simulacao_financiamento.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class tRelSof1;

class tRelSimFin : public TForm {
  Q_OBJECT
public:
  explicit tRelSimFin(QWidget* dono = nullptr);

  QLineEdit *eCodDesImo, *eDesImo, *eNumPar, *eVal, *eValEnt, *ePerJur, *eValPar;
  QLineEdit *eTotPre, *eTotJur, *eTotAmo, *eTotSalDev;
  QTableWidget* gSim;
  QPushButton *bConsultar, *bImprimir;
  QLabel *lRod, *lDat, *lHor;
  QTimer* timer1;

  // The property's description and, when it exists, its price as "Valor:".
  void DefinirImovel(const QString& codigo);
  // "Consultar": the schedule of the typed values.
  void ConsultarClick();
  // "Imprimir": the schedule last computed.
  void ImprimirClick();

private:
  void MostrarSimulacao();
  void Cabecalho();
  void ImprimeSof();

  SimulacaoFinanciamento simulacao_;
  tRelSof1* relatorio_ = nullptr;
};
