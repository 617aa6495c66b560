#pragma once
// TRelPlaCon ("Relatório de Plano de Contas"): the filters of the
// chart-of-accounts report, its run (gathering, printing detailed or by
// level), the per-level print styles and the two pie charts of the largest
// and the smallest expenses.
#include <memory>

#include "finance/treasury/planocontas/relatorio_plano_contas.h"
#include "foundation/ui/form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QChartView;
class TRadioGroup;
class tEditFind;
class tOrder;
struct OpcoesImpressaoPlano;

class TRelPlaCon : public TForm {
  Q_OBJECT
public:
  explicit TRelPlaCon(QWidget* dono = nullptr);
  ~TRelPlaCon() override;

  QLineEdit *eDatEmiIni, *eDatEmiFin, *eDatPagIni, *eDatPagFin, *eDatVenIni, *eDatVenFin, *eDatReqIni, *eDatReqFin;
  TRadioGroup *rgSit, *rgTipRel, *rgVis, *rgDat;
  QCheckBox *cbResAnu, *cbResMen, *cbSalAnt, *cbUsaChe, *cbExiIte, *cbSalIni, *cbSom;
  QLineEdit *eCodPlaCon, *ePlaCon, *ePlaConCod, *eCodPedSai;
  QSpinBox* eImpNiv;
  tEditFind *eCodCat, *eCodCenCus, *eCodEtaPro, *eCodFor, *eCodCon;
  tOrder* lbOrd;
  QPushButton *bConsultar, *bFormatar, *bFormatarNivel;
  QGroupBox* pFormatar;
  QLabel* rotulosNivel[6];
  QChartView *Chart1, *Chart2;

  // The whole run; imprimir false gathers only (the income statement).
  void Consultar(bool imprimir = true);
  // The two totals of the last run.
  Decimal vSomDes, vSomEnt;
  const ResultadoPlanoContas& Resultado() const { return resultado_; }
  // The level whose style "Formatar" changes.
  void FormatarNivel(int nivel);

private:
  void TipoRelatorioMudou();
  void ContaMudou();
  FiltrosPlanoContas Filtros() const;
  OpcoesImpressaoPlano Opcoes() const;
  QStringList LinhasFiltro() const;
  void Imprimir();
  void CarregarEstilos();
  void bGraClick();

  ResultadoPlanoContas resultado_;
  bool vVisSalCon = false;
  int nivelFormatar_ = 1;
};
