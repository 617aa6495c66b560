#pragma once
// tRelTipCli ("Relatório de Cliente por Tipo"): the customers with their
// person types (`TipPesCli`, `TipPes`), one type or all, in the order the
// person arranges, as an 80-column direct text report.  Its callers open it
// by class name.
#include "foundation/ui/form.h"

class Consulta;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class tRelSof1;

class tRelTipCli : public TForm {
  Q_OBJECT
public:
  explicit tRelTipCli(QWidget* dono = nullptr);

  Consulta* q;
  QLineEdit *eCodTipCli, *eTipCli;
  QListWidget* lbOrd;   // each item's text is shown, its data is the column
  QPushButton *bSobe, *bDesce, *bConsultar, *bImprime;
  // The status bar: the focused control's hint, the date and the time.
  QLabel *lStatusDica, *lStatusData, *lStatusHora;
  QTimer* TimerStatus;

  void ImprimirClick();

private:
  void Mover(int passo);
  void MontarConsulta();
  void Cabecalho(tRelSof1& r);
  void Imprimir();

  QString sqlOriginal_;
  tRelSof1* relatorio_ = nullptr;
};
