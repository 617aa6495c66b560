#pragma once
// "Alterando Imposto do Item": base (read-only), percentage of the base and
// rate typed, the value recomputed as they change; "Confirmar" only while
// both typed values are numbers.
#include <QDialog>

#include "foundation/decimal.h"

class QLabel;
class QLineEdit;
class QPushButton;

class PainelIpiCompra : public QDialog {
  Q_OBJECT
public:
  explicit PainelIpiCompra(QWidget* dono = nullptr);
  void Preencher(const QString& item, const Decimal& base, const Decimal& aliquota);
  Decimal Base() const;
  Decimal PorcentagemBase() const;
  Decimal Aliquota() const;

  QLabel* lIte;
  QLineEdit *eBasCal, *ePorBasCal, *eAli, *eValImp;
  QPushButton *bCon, *bCan;

private:
  void Recalcular();
};
