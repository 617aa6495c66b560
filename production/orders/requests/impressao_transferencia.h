#pragma once
// The transfer print ("Button1" of the transfers page): the transfer's items
// pivoted into one row per reference and colour with a quantity column per
// size, printed by the report engine on \ini\ImpTra.ini as a preview, with
// the request and the transfer as header data sets (the transfer with its
// stage and cell names, "etades" and "celdes") and the transfer's situation
// in words as "Situacao".
class QTableWidget;
class TDataSet;

void ImprimirTransferencia(TDataSet* pedido, int codTra, const QTableWidget* itens, bool visualizar = true);
