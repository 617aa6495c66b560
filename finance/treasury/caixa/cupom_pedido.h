#pragma once
// "Imprimir Cupom": a sale paid whole in cash at the desk.  One
// transaction posts the order's stock, prints its coupon with the net as
// cash (the difference to the gross as discount or increase), writes the
// cash entry and marks the order's fiscal document printed.  The printer
// is driven before the commit; a commit that then fails cancels the coupon
// on the printer.  Refusals are shown once the transaction has closed.
#include <QDate>

class ImpressoraCaixa;

// True when committed.
bool ImprimirCupomPedido(ImpressoraCaixa& impressora, int codCai, const QDate& dat, int codPedSai);
