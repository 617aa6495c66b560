#pragma once
// Receivables of posted orders: a header in `receber` per order (or per plan
// instalment when the instalments carry their own company), one `ParRec`
// instalment per row of the order's plan in `ParPed`, the collection data
// (`DadCobRec`) when the order names a payment form, the chart-of-accounts
// allocation (`MovPlaCo`) when the order table has `CodPlaCon`, and the
// order marked (`ConRec` = 1, the link field = the group code).
//
// Pedidos: order codes separated by "|"; Tabela: "ped" (customer orders) or
// the sales-order table ("pedsai").  On success Codigos lists the codes of
// the headers, separated by "|".  On false Codigos is empty,
// UltimaMensagemErro holds the reason and nothing of the run is kept: the
// run owns a transaction when none is open, and inside the caller's it
// works under a savepoint, so the caller's transaction stays usable.
//
// The order row is locked before its header is looked for, so two
// workstations generating one order make one receivable.
//
// A header found by `CodPed` counts as this order's only when the order is
// missing or already has its receivable (`ConRec` = 1): sales and customer
// orders share `receber.CodPed`, and a code used by both tables must not
// hand one order the other's receivable.
#include <QString>

bool GerarContaReceber(const QString& Pedidos, const QString& Tabela, QString& Codigos);
