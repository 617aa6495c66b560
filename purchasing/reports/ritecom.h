#pragma once
// trelIteCom ("Relatório de Itens Comprados"): the items bought, merged per
// reference, colour and unit value with their quantities per size, totals
// per reference and overall, the sale values when asked and a size
// summary, as a 132-column text report on \ini\MovCai.ini.  The form keeps
// itself maximised with the time, the date and the hint in its status bar.
#include <QString>

#include "foundation/ui/form.h"
#include "purchasing/reports/filtros_compras.h"

class Consulta;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;
class tEditFind;
class tRelSof1;

class trelIteCom : public TForm {
  Q_OBJECT
public:
  explicit trelIteCom(QWidget* dono = nullptr);

  Consulta* qMer;
  tEditFind *eCodSecMer, *eCodMer, *eCodFor, *eCodCat;
  QLineEdit *eDatIni, *eDatFin;
  QRadioButton *rbReferencia, *rbDescricao;   // "Ordem"
  QCheckBox* cbVisValVen;
  QPushButton* bImp;
  QLabel *lHora, *lData, *lDica;   // the status bar
  QTimer* Timer1;
  QTableWidget* sgTem;             // the size grid of the run

  // "Consultar": nothing at all when no item matches.
  void bImpClick();
  // The 300 ms tick: time, date and the hint of the control under focus.
  void Timer1Timer();

private:
  void MontarGrade();
  void Cabecalho();
  void ImprimeSof();

  FiltrosCompras filtros_;
  QString sql;
  tRelSof1* relatorio_ = nullptr;
};
