#pragma once
// The fiscal coupon of a sale on the workstation's fiscal printer (the port
// PortaImpressoraFiscal, platform/impressora_fiscal.h) and the printer's
// daily closing, the reduction Z.
//
// Every printer refusal is told in a message; nothing raises.  A coupon
// that fails after it was opened is cancelled on the printer.  The rows of
// `cupom` and `IteCup` are written, in one transaction, only after the
// printer closed the coupon.
#include <QString>

// Prints the coupon of sales order codPed: asks the CPF or CNPJ to print
// ("Abrindo Cupom", starting from the customer's cgc), issues a pending
// reduction Z first, sells the items with their tax codes and the
// approximate-tax total, applies the net of acrescimo and desconto, pays
// the amounts above zero (the immediate amount as cash, with dinheiro) and
// closes with the customer's data and "Volte Sempre!!!".  True when the
// coupon was printed and recorded.  cfop is not used.
bool EmitirCupomFiscal(int codPed, const QString& cfop, double dinheiro, double cheque, double cartao,
                       double aPrazo, double imediato, double acrescimo, double desconto);

// Issues the reduction Z when one is pending (the printer's movement day
// and last reduction are both before today), or tells that one was already
// made today (from the menu) or that the printer is blocked until the day
// ends (from a coupon).
void EmitirReducaoZ(bool doCupom);
