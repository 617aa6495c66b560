#pragma once
// TmovGerReqMat ("Gerar Requisição de Materiais"): the purchase's items
// issued as an output material requisition.  One row per purchase item;
// only "Qtd" is edited.  Each press of "Gerar Requisção" makes at most one
// requisition with the rows not yet issued; its items are linked to the
// purchase items in the same transaction.
#include <QList>
#include <QString>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QTableWidget;
class tEditFind;

struct LinhaGerReqMat {
  int cod = 0, codMer = 0, codIteReqMat = 0;
  QString codBar, mer;
  Decimal qua, val;
  int codPlaCon = 0, codCenCus = 0;   // 0: none
};

// The rows of purchase codPed: a row not yet issued takes its product's
// account; an issued one its requisition item's (else its requisition's)
// and the requisition's centre.
QList<LinhaGerReqMat> LinhasGerReqMat(int codPed);

// One press: the rows with a quantity, the issued ones refused (told), each
// taken out of both stocks (a refusal leaves the row out, told), one
// requisition "S" pending with centre cenCus and the account of dotted code
// planoSeq, its items linked to the purchase items.  The rows issued take
// their new item, account and centre.  False when the whole press was
// undone (told).
bool GerarRequisicaoMateriais(QList<LinhaGerReqMat>& linhas, const QString& cenCus, const QString& planoSeq);

class TmovGerReqMat : public TForm {
  Q_OBJECT

public:
  explicit TmovGerReqMat(QWidget* dono = nullptr);

  void Carregar(int codPed);
  void Gerar();

  tEditFind *eCodCenCus, *eCodPlaCon;
  QTableWidget* gIte;

private:
  void Mostrar();
  void LerQuantidades();

  QList<LinhaGerReqMat> linhas_;
};
