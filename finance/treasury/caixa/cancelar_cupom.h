#pragma once
// "Cancelar Último Cupom" of the desk cash register: the last coupon of
// this printer is undone as one transaction.  A coupon without receivable
// has its sale's stock reversed; one with a receivable has its paid
// instalments reversed, the desk's cash and cheque balances lowered by the
// receipt entries, the receivable deleted and the stock reversed.  The
// printer cancels the coupon before the commit; the coupon row is marked
// excluded and a "Excluiu Cupom" entry written.
#include <QDate>

#include "finance/treasury/caixa/impressora_caixa.h"

// True when committed.  The card register asks the printer its serial
// number each time; the desk register uses the one read at its creation.
bool CancelarUltimoCupom(ImpressoraCaixa& impressora, VarianteCaixa variante, int codCai, const QDate& dat);
