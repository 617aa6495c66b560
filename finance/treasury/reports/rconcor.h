#pragma once
// "Relatório de Cadastro de Conta Corrente": a company's money on a day —
// the month's receipts and payments up to it, each bank account with its
// balance (computed by the account statement), the received cheques in
// hand, the retained collection and the issued cheques not yet cleared —
// as a 132-column text report.
#include <QDate>
#include <QMap>
#include <QVariantList>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class Consulta;
class QPushButton;
class tEditFind;
class tOrder;
class tRelSof1;

class TRelConCor : public TForm {
  Q_OBJECT
public:
  explicit TRelConCor(QWidget* dono = nullptr);

  Consulta* q;
  tEditFind *eCodCat, *eCodBan, *eDatSal;
  tOrder* lbOrd;
  QPushButton* bConsultar;

  void ConsultarClick();

private:
  QDate DataSaldo() const;
  QList<int> CategoriasTotais() const;
  QStringList Condicoes() const;
  void CalcularSaldos();
  Decimal Total(const char* sql, const QVariantList& datas) const;
  void Cabecalho();
  int ImprimirTotal(int linha, const QString& rotulo, const Decimal& valor);
  void ImprimirContas();
  void ImprimeSof();

  QString sql;
  QMap<int, Decimal> strSalCon;   // account code = balance on the day; only the accounts the user may move
  tRelSof1* relatorio_ = nullptr;
};
