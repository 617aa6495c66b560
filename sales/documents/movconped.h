#pragma once
// "Movimento de Consignação de Pedidos": a sale delivered in consignment is
// loaded by its code, the user types per item the quantity the customer
// keeps ("Ven", the only editable column) and may change the cash-discount
// and term-interest percentages; the gross and net values follow every
// 300 ms, and "C&onsignar" writes them (consignacao_pedido.h).
#include <optional>

#include "foundation/ui/form.h"
#include "sales/documents/consignacao_pedido.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

class tMovConPed : public TForm {
  Q_OBJECT

public:
  explicit tMovConPed(QWidget* dono = nullptr);

  bool carregado = false;   // a sale's items are in the grid

  QLineEdit *eCod, *eDat, *eCodVen, *eVen, *eCodCli, *eFan, *eValBru, *eValLiq, *eRom, *ePorDesVis, *ePorJurPra;
  QLineEdit *eValBruNov, *eValLiqNov;   // "Valor Bruto:" and "Valor Líquido:" of what is kept
  QLabel* lAvi;
  QPushButton *bApl, *bCon;
  QTableWidget* sgIte;
  QTimer* Timer1;

  // Enter in the code or "&Aplicar".
  void bAplClick();
  // "C&onsignar".
  void bConClick();
  // The totals of the grid and the new net value.
  void Timer1Timer();

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void MontarTela();
  void MostrarVenda();
  void PreencherGrade();
  Decimal PercentualDigitado(const QLineEdit* e) const;
  std::optional<VendaConsignada> venda_;
};
