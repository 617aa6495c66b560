#pragma once
// TRelResAta ("Relatório Resumo Loja de Atacado"): one printed line per
// sale of a period with its date, customer, the guide who brought the
// customer, the pieces sold and the net value.
#include <QString>

#include "foundation/ui/form.h"

class Consulta;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class tRelSof1;

class TRelResAta : public TForm {
  Q_OBJECT
public:
  explicit TRelResAta(QWidget* dono = nullptr);

  Consulta* qPedSai;
  QLineEdit *eDatIni, *eDatFin;
  QPushButton* BitBtn1;
  QLabel *lRod, *lDat, *lHor;
  QTimer* timer1;

  // "Pesquisar": both dates required; prints the period's sales.
  void BitBtn1Click();

private:
  void Cabecalho();
  void ImprimeSof();

  QString sql;
  tRelSof1* relatorio_ = nullptr;
};
