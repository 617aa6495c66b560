#pragma once
// trelComDatRec ("Relatório de Comissões pelo Financeiro"): per seller, the
// commission earned on the customer instalments received (or falling due)
// in a period, a line for the main seller and one for each auxiliary seller
// of the sale; for one seller it can interleave, day by day, the payments
// made to him and close with what is still owed to him.
#include <QDate>
#include <QString>

#include "foundation/ui/form.h"
#include "sales/reports/extrato_vendedor.h"

class Consulta;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class tEditFind;
class tRelSof1;

class trelComDatRec : public TForm {
  Q_OBJECT
public:
  explicit trelComDatRec(QWidget* dono = nullptr);

  Consulta *q, *qPag;
  QLineEdit *eDatRecIni, *eDatRecFin, *eDatVenIni, *eDatVenFin;
  tEditFind* eCodVen;
  QLineEdit *eDatIniExt, *eSalIniExt, *eCodFor;
  QCheckBox* cbVisPag;
  QComboBox* cbOrd;
  QPushButton* bImp;

  // "Consultar": exactly one date range; prints the commissions.
  void bImpClick();

private:
  void LerVendedor();
  void AbrirPagamentos();
  void AbrirRecebimentos();
  void ImprimeSof();

  QString sql, sqlPag;
  DadosExtratoVendedor vendedor_;
  bool porRecebimento_ = false;
  QDate inicio_, fim_;   // the range given
  QDate datIni_;         // where the receipts start: the statement start, or the range's
  bool visPag_ = false;
  tRelSof1* relatorio_ = nullptr;
};
