#pragma once
// TmovCusMerPedEnt ("Alteração de Custo dos Produtos pela Compra"): one
// proposed cost per reference, colour and size of a purchase, which the
// person may change before "&Confirmar" writes them (custo_compra.h).
#include <QString>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QLabel;
class QPushButton;
class QTableWidget;

class TmovCusMerPedEnt : public TForm {
  Q_OBJECT
  Q_PROPERTY(int codped MEMBER codped)

public:
  explicit TmovCusMerPedEnt(QWidget* dono = nullptr);

  int codped = 0;
  QString vForVal;

  QTableWidget *sg, *sgEst;
  QLabel* lEst;
  QPushButton *bCon, *bCan;

  // The grid filled for the purchase (the dialog's show runs it once).
  void Preencher();
  // "&Confirmar".
  void Confirmar();

protected:
  void showEvent(QShowEvent* e) override;

private:
  bool CustoMedio() const;
  void MontarGrade();
  // The cell's proposal; false when a refused question stopped the filling.
  bool ProporCusto(int linha, int coluna, const Decimal& fator);
  bool EstoqueAntes(int codMer, const QString& ref, const Decimal& qua, Decimal& antes);

  bool preenchido_ = false;
  bool assistido_ = false;
};
