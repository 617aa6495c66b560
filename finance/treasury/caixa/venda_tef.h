#pragma once
// The sale of the card register (TEF), run from the sales order's "Gerar
// TEF": the order's stock, its receivable, the payment split into cash,
// cheques, card and deferred instalments settled on that receivable, and
// the coupon with the card authorised.  The payment is asked before the
// sale's transaction; everything after it is one transaction, the printer
// and the card driven before the commit.
#include <QDate>
#include <QString>
#include <optional>

#include "finance/treasury/caixa/venda_caixa.h"

class ImpressoraCaixa;
class TrocaTef;
struct CaixaComputador;

// The order's receivable held against the order: same customer and the
// open instalments adding up to the order's net.  Shows the comparison box
// and answers false when they differ; true when the order has none yet.
bool ConferirContaDoPedidoTef(int codPedSai);

// The card register's posting of an instalment receipt, inside the
// caller's transaction: cash and cheque received on the instalment through
// the shared receipt, card and deferred parts as new open instalments
// replacing what is left.  False (its notice kept for after the
// transaction) when a step refused.
bool PostarParcelaTef(int codCai, const QDate& dat, long long parcela, PagamentoCaixa pagamento);

// The card with change is refused before anything is written.
bool PagamentoTefAceito(const PagamentoCaixa& pagamento);

// The sale once the operator confirmed its payment; true when committed.
// vCodConRec receives the receivable's code.
bool EfetuarVendaTef(ImpressoraCaixa& impressora, TrocaTef& troca, const CaixaComputador& caixa, const QDate& dat,
                     int codPedSai, PagamentoCaixa pagamento, QString& vCodConRec);
