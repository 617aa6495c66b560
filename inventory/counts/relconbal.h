#pragma once
// "Relatório de Balanço": what one stock count read, per product variant,
// laid out in size columns when the company works with sizes, with unit
// and total cost and sale values, reference totals and the report's
// totals, as a 132-column text report on \ini\RelConBal.ini.
#include <QString>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class Consulta;
class QComboBox;
class QPushButton;
class QTableWidget;
class tEditFind;
class tRelSof1;

class tRelConBal : public TForm {
  Q_OBJECT
  Q_PROPERTY(bool mBal MEMBER mBal)
public:
  explicit tRelConBal(QWidget* dono = nullptr);
  ~tRelConBal() override;

  bool mBal = false;   // opened from the count form: no choice needed
  QString vSqlIteBal;  // the items' query as designed
  Consulta* qIteBal;
  QComboBox *cbBal, *cbOrd;
  tEditFind *eCodMar, *eCodSecMer, *eCodSubSecMer, *eCodMer, *eCodTabPre;
  QPushButton* bCon;

  // "Consultar".
  void bConClick();

private:
  struct Totais {
    Decimal quantidade, custo, venda;
  };
  void ListarBalancos();
  int BalancoEscolhido() const;
  bool LerItens(int codBal);
  void ImprimeSof();
  int Cabecalho();
  int ImprimirTotais(int linha, const QString& titulo, const Totais& t);

  tRelSof1* relatorio_ = nullptr;
  QTableWidget* grade_;   // the print grid
  QString dataBalanco_;
  bool tamanhos_ = false, cores_ = false;
  int larguraReferencia_ = 23;
};
