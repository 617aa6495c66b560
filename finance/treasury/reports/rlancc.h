#pragma once
// "Relatório de Lançamentos em Conta Corrente": the bank entries of a
// period grouped by entry type, with a subtotal per type and a grand total,
// as an 80-column text report.
#include "foundation/ui/form.h"

class Consulta;
class QLineEdit;
class QPushButton;
class tRelSof1;

class TRelLanCc : public TForm {
  Q_OBJECT
public:
  explicit TRelLanCc(QWidget* dono = nullptr);

  Consulta* q;
  QLineEdit *eSel, *eCodTipCc, *eTipCc, *eDatIni, *eDatFin, *eCodCc;
  QPushButton* bPesquisar;

  void PesquisarClick();

private:
  void AcrescentarTipo();
  bool PeriodoInformado() const;
  QStringList Condicoes(bool& contaValida) const;
  void Cabecalho();
  void ImprimeSof();

  QString sql;
  tRelSof1* relatorio_ = nullptr;
};
