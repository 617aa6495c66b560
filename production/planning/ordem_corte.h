#pragma once
// The writes of a cutting order, without widgets: the items of one
// confirmation of the item dialog, an item deleted, the whole order deleted
// (items, sales-order links and header), and the sales-order links.  Each
// operation is one transaction; a failure rolls it back and answers the
// heading and text the form shows once nothing is held any more.
#include <QList>
#include <QString>

#include "foundation/decimal.h"

// What went wrong, as the form tells it; empty when the write went through.
struct FalhaOrdemCorte {
  QString Titulo, Texto;
  bool Vazia() const { return Titulo.isEmpty(); }
};

struct VarianteOrdemCorte {
  int CodMer = 0;
  Decimal Qua;
};

// One item per variant with a quantity above 0, in the given order, at the
// unit value val.  Out: the items written (none after a failure).
FalhaOrdemCorte InserirItensOrdemCorte(int codOrdCor, const QList<VarianteOrdemCorte>& variantes, const Decimal& val,
                                       QList<int>& inseridos);

// The item, found under its order and locked before it goes.
FalhaOrdemCorte ExcluirItemOrdemCorte(int codOrdCor, int codItem);

// The items listed (the grid's rows, from the top), then the order's links
// and its header.  An item that is no longer there keeps everything.
FalhaOrdemCorte ExcluirOrdemCorte(int codOrdCor, const QList<int>& itens);

// A sales order referred to by the cutting order (the same one may be
// linked more than once).
FalhaOrdemCorte VincularPedidoOrdemCorte(int codOrdCor, int codPedSai);
FalhaOrdemCorte DesvincularPedidoOrdemCorte(int codLigacao);
