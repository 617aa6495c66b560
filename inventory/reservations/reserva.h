#pragma once
// The work on goods reservations (`ResMer`, `IteResMer`) without widgets.
// Reserving moves no stock; the reserved goods leave the stock through
// output requisitions made here, each line remembering the reservation item
// it came from.  Every operation is one transaction that locks and re-reads
// the rows it decides on; a refusal is shown after the transaction closed
// and answers false.
#include <QList>
#include <QString>
#include <vector>

#include "foundation/decimal.h"

// What an item still has to deliver: ordered less delivered, unless the
// item was closed or is delivered in full.
Decimal QuantidadePendenteReserva(const Decimal& quaPed, const Decimal& quaEnt, bool encerrado);

// One product and quantity confirmed in the item dialog.
struct ItemReserva {
  int codMer = 0;
  Decimal qua;
};

// Adds the entries (those above 0) to the reservation.  somarRepetidos: a
// product already reserved gets the quantity added to its item, which keeps
// what was delivered; otherwise every entry is a new item.
bool AdicionarItensReserva(int codResMer, const std::vector<ItemReserva>& itens, bool somarRepetidos);
// The item's product and reserved quantity, the old quantity logged.
bool AlterarItemReserva(int codResMer, int codItem, int codMer, const Decimal& quaPed);
bool ExcluirItemReserva(int codResMer, int codItem);
// The items and the header; requisitions made from it stay.
bool ExcluirReserva(int codResMer);

// A line of the requisition to make: the reservation item and how much of
// it goes now.
struct LinhaRequisicaoReserva {
  int codItem = 0;
  int codMer = 0;
  Decimal qua;
  QString numLot;
};

// Without the right to go negative: the first line (of those not 0) whose
// product's estimated stock at the location would fall below zero, told as
// "Estoque insuficiente."; a product without a stock row passes.
bool ConferirEstoqueRequisicaoReserva(const std::vector<LinhaRequisicaoReserva>& linhas);

// The output requisition ("S") of the reservation with a line per entry
// not 0: both stocks go down, the item's delivered quantity up and the
// reservation is marked as sent.  Gives the new requisition's code, also
// when it failed (the header was not kept then).
int GerarRequisicaoReserva(int codResMer, const std::vector<LinhaRequisicaoReserva>& linhas, bool& gerou);

// Closes the items given; their balance is no longer offered.
bool ConcluirItensReserva(int codResMer, const QList<int>& itens);
