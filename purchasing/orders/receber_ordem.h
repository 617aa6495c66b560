#pragma once
// Ordered goods turned into a purchase, without widgets: the supplier's
// orders that still have open items, the delivery list of the ticked
// orders, the purchase generated from what arrived (one transaction: the
// purchase and its items, the estimated stock, the items' received
// quantity and the orders' mark), the items closed, and the mark of an
// order whose supplier XML was imported.  An item is open while QuaPed >
// QuaEnt (an empty QuaEnt is 0) and OrdEnc is 0 or empty.
#include <QDate>
#include <functional>
#include <QList>
#include <QString>
#include <vector>

#include "foundation/decimal.h"

class QWidget;

struct OrdemAberta {
  int Cod = 0;
  QDate Dat;
  QString NumPed;
};
std::vector<OrdemAberta> OrdensAbertasFornecedor(int codFor);

// One row of the delivery list.
struct LinhaEntregaOrdem {
  bool Sel = false;
  int CodIteOrdCom = 0, CodOrdCom = 0, CodMer = 0;
  QString CodBar, DesFor, CodTam, CodPad;
  Decimal QuaSal, Qua;   // balance; what arrives now (starts at the balance)
  QString NumLot, Mer;
  Decimal Val;
  QString NumPed;
};
// The open items of the orders, by reference, colour and size.  No order:
// nothing.
std::vector<LinhaEntregaOrdem> ItensEntregaOrdens(const QList<int>& ordens);

// The purchase made from the rows with Qua ≠ 0: its header from the order
// on screen (supplier, freight, taxes, company, order number), dated today.
// Answers its code, or 0 when nothing was kept (the failure was shown).
int GerarCompraOrdens(int codOrdComTela, const QList<int>& ordens, const std::vector<LinhaEntregaOrdem>& linhas);

// The marked rows of the ticked orders closed (OrdEnc 1), one log row per
// order that had an item closed.  False when nothing was kept.
bool ConcluirItensOrdens(const QList<int>& ordens, const std::vector<LinhaEntregaOrdem>& linhas);

// The order was used for a purchase (its supplier XML was imported).
void MarcarOrdemComCompra(int codOrdCom);

// The supplier XML import of the purchase entry, against an order: true
// when the import succeeded.  Set by the application when the importer is
// built; without one the command says the import is not available.
using ImportadorXmlOrdem = std::function<bool(QWidget* pai, int codOrdCom)>;
void DefinirImportadorXmlOrdem(ImportadorXmlOrdem importador);
const ImportadorXmlOrdem& ImportadorXmlOrdemAtual();
