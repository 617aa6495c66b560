#pragma once
// "Gerar Nota Fiscal de Entrada": the supplier's invoice of a purchase
// recorded among the invoices issued by others (ProTer "T"): the header
// from the purchase and its supplier, one item per purchase item with its
// tax rows copied, and the fiscal stock raised, in one transaction.
// Nothing is sent anywhere.
#include <QString>

// The CFOP check: the value tested is the operation when one was given,
// else the CFOP; it must be a registered CFOP, or failing that an
// operation code.  False after its message.
bool ConferirCfopNotaEntrada(const QString& cfop, const QString& operacao);

// The invoice of purchase codPed with NatOpe and CFOP = cfop.  Refused (with
// its message, nothing written) when the supplier is not registered, the
// number is not a number, or this supplier's invoice of that number, series
// and model is already there.  True once committed and told.
bool GerarNotaEntrada(int codPed, const QString& cfop);
