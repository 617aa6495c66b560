#pragma once
// "Planejamento da Produção": the pieces of each finished product planned
// week by week (the only thing stored), and what the plan needs: materials
// per week, their projected stock, the purchases placed back by the lead
// time, and the hours of each cost centre with their chart.
#include <QDate>

#include "foundation/ui/form.h"

class QChart;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TRadioGroup;
class tEditFind;
struct DadosPlanejamento;
struct ResultadoPlanejamento;

class TmovPlaVen : public TForm {
  Q_OBJECT
public:
  explicit TmovPlaVen(QWidget* dono = nullptr);
  ~TmovPlaVen() override;

  tEditFind *eCodSecMer, *eCodMer;
  QLineEdit *eDatIni, *eDatFin;  // "Intervalo:"
  TRadioGroup* rgOrd;            // "Ordem"
  QPushButton* Button1;          // "Consultar"
  QTabWidget* pcPla;
  QTableWidget *sg, *sgNec, *sgEst, *sgSugCom, *sgCenCus;
  QChart* grafico;

  void Button1Click();
  // A week cell of the planned pieces changed: stored or removed.
  void sgSetEditText(int linha, int coluna);

private:
  bool LerProdutos();
  // The planned pieces of each product and week.
  void MostrarPlanejado(const DadosPlanejamento& d);
  void MostrarResultado(const ResultadoPlanejamento& r);
  void PlotarGrafico();

  bool preenchendo_ = false;
};
