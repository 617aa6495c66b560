#pragma once
// TRelExtVen ("Relatório de Extrato de Vendedor"): the running account of
// one seller from the statement start kept in his register: the commission
// of every sale he took part in (main or auxiliary seller) and every payment
// to his supplier record, day by day up to today, ending with what is still
// owed to him.
#include <QDate>
#include <QString>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class Consulta;
class QLineEdit;
class QPushButton;
class tEditFind;
class tRelSof1;

class TRelExtVen : public TForm {
  Q_OBJECT
public:
  explicit TRelExtVen(QWidget* dono = nullptr);

  Consulta *qVen, *qPag;
  tEditFind* eCodVen;
  QLineEdit *eDatIniExt, *eSalIniExt, *eCodFor;
  QPushButton* BitBtn1;

  // "Pesquisar": a seller is required; prints the statement.
  void BitBtn1Click();

private:
  void LerVendedor();
  void Cabecalho();
  void ImprimeSof();

  QString sqlVen, sqlPag;
  Decimal saldoInicial_;
  QDate inicio_;
  tRelSof1* relatorio_ = nullptr;
};
