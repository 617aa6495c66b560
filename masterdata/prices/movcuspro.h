#pragma once
// TmovCusPro ("Custo do Produto"): the cost composition applied to one
// cost.  From the cost it computes the sale price that covers every expense
// and the profit; from a sale price, each expense's value and the profit
// left; it draws the defined percentages as a pie and prints the sheet.
// Opened for a sales order (`vCodPed`), it starts from the order's own
// percentages (`DetCusPedSai`) and stores them back when printed.
//
// With the installation option "RateioLucro" (section Instalacao.<company>
// of \ini\config.ini) the profit is split between the firm and up to three
// sellers, and printing for an order writes the sellers' commissions.
#include "business/custo_produto_formulario.h"
#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QChartView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class PlanilhaCusto;
class tRelSof1;

class TmovCusPro : public TForm, public FormularioCustoProduto {
  Q_OBJECT
public:
  explicit TmovCusPro(QWidget* dono = nullptr);
  ~TmovCusPro() override;

  bool vCalculando = false;
  int vCodPed = 0;
  Decimal vValVen;

  QLineEdit* eCodBar;
  QLabel* lMer;
  QLineEdit* eCodCli;
  QLabel* lCli;
  QLineEdit* eValCus;
  QLineEdit* eValVen;
  QTableWidget* sg;
  QChartView* Chart1;
  QGroupBox* gbRatLuc;
  QGroupBox* gbRatVen;
  QLineEdit* ePorVen;
  QLineEdit* ePorEmp;
  QLineEdit* eValEmp;
  QLineEdit* ePorVenLuc;
  QLineEdit* eValVenLuc;
  QLineEdit* eCodVen[3];
  QLabel* lVen[3];
  QLineEdit* ePorVenSel[3];
  QLineEdit* eValVenSel[3];
  QPushButton* bCalcular;
  QPushButton* bEditarDespesas;
  QPushButton* bImprimir;

  void Carrega();
  void Calcula();
  void Calcular() override;
  void CalculaPorcentagemLucro() override;
  void DefinirCodPed(int codPed) override { vCodPed = codPed; }
  void MontarGrafico();
  void EditarDespesas();
  void Imprimir();
  void ImprimeSof();

private:
  void Mostrar();
  void ReferenciaMudou();
  void ClienteMudou();
  void VendedorMudou(int i);
  void ValorVendaMudou();
  void CelulaMudou(int linha, int coluna);
  void CalcularRateio(bool pelocusto);
  void GravarPedido();
  void GravarComissoes();
  void ImprimirLinhasRateio(int& linha);
  Decimal Custo() const;

  PlanilhaCusto* planilha_;
  tRelSof1* relatorio_ = nullptr;
  bool atualizando_ = false;
  Decimal valorSel_[3];
};

// The profit split of this installation is on.
bool UsaRateioLucro();
