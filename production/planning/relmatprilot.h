#pragma once
// "Relatório de Matéria Prima por Lote": every purchased batch with the
// requisition items that consumed it (by the product bought under it), the
// pieces the production order put into its first stage, the consumption
// per piece, the batch's total consumption and its balance; a 132-column
// text report on \ini\RelMatPriLot.ini.
#include <QHash>
#include <QList>
#include <QString>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QGroupBox;
class QPushButton;
class tEditFind;
class tOrder;
class tRelSof1;

class TRelMatPriLot : public TForm {
  Q_OBJECT
public:
  explicit TRelMatPriLot(QWidget* dono = nullptr);
  ~TRelMatPriLot() override;

  QGroupBox* pFil;
  tEditFind *eCodSecMer, *eCodColMer, *eCodMer, *eDatPedEnt;
  tOrder* lbOrd;
  QPushButton* BitBtn1;

  // "&Consultar".
  void BitBtn1Click();

  struct Lote {
    QString codBar, mer, numLot, dat, qua, numNot;
    int codMer = 0;
    Decimal quantidade;
  };
  struct Consumo {
    QString codPedPro, qua, notFis;
    Decimal quantidade;
  };
  struct Pecas {
    QString codBar, mer, qua;
    Decimal quantidade;
  };

private:
  bool LerLotes();
  void LerConsumos();
  // The print (relmatprilot_impressao.cpp).
  void ImprimeSof();
  void Cabecalho();

  bool temColecao_ = false;
  QString sql;
  std::vector<Lote> lotes_;
  QHash<QString, QList<Consumo>> consumos_;  // by bought product and batch, in order
  QHash<QString, QList<Pecas>> pecas_;      // by production order, in order
  tRelSof1* relatorio_ = nullptr;
};
