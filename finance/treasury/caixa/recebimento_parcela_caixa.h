#pragma once
// "Recebimento Parcela" at the desk register: the payment of one
// receivable instalment, its cash entries and, for a receivable of a sale
// whose fiscal document is not printed yet, the sale's coupon with the
// amounts of all the receivable's instalments.  The desk register changes
// only its balances and entries; the card register settles the instalment
// through the shared receipt, with new instalments for card and term.
#include <QDate>

#include "finance/treasury/caixa/cupom_caixa.h"
#include "finance/treasury/caixa/impressora_caixa.h"
#include "finance/treasury/caixa/parcela_caixa.h"
#include "finance/treasury/caixa/venda_caixa.h"

struct CaixaComputador;

// The coupon's amounts: each received instalment adds its difference as
// discount or increase and its net to cash, cheque or card by its payment
// form (2, 1, 3); each open one adds its value to the deferred part, except
// one marked 3, paid by card at the desk and still to be settled, which
// counts as card.
ValoresCupomCaixa ValoresCupomParcelasCaixa(long long codRec);

// The payment dialog's prefill: the instalment's value as the total and
// its difference as discount (below 0) or increase.
PrefillPagamentoCaixa PrefillParcelaCaixa(const ParcelaCaixa& parcela);

// True when committed.
bool ReceberParcelaCaixa(ImpressoraCaixa& impressora, const CaixaComputador& caixa, const QDate& dat,
                         const ParcelaCaixa& parcela, PagamentoCaixa pagamento,
                         VarianteCaixa variante = VarianteCaixa::Caixa);
