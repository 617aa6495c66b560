#pragma once
// Payables made from a goods-in purchase entry, and the undoing of the
// payables that settle commissions, labour lines and outsourced transfers.
//
// A purchase entry becomes one payable header for its supplier with one
// instalment per row of its own instalment plan (`parped`, Tip "C"), a
// second payable for the carrier when it has freight instalments (Tip "F"),
// and its chart-of-accounts allocation carried over.  With the option
// CodCatParPed on, every instalment gets a header of its own whose company
// is the instalment's.  A purchase gets its payables once.
#include <QList>
#include <QString>

// The code of the purchase's payable, or the codes of the headers made
// joined by "|" (the freight payable is not listed), in Resultado; false
// with Resultado empty and the reason in UltimaMensagemErro.  Its own
// transaction (a savepoint inside a caller's).  In database-manager mode
// the request "g CadastrarContaPagarComCodigoPedidoEntrada" goes instead.
bool CadastrarContaPagarComCodigoPedidoEntrada(const QString& PedidoEntrada, QString& Resultado);

// The steps, inside the operation's transaction.
// A header for the purchase's supplier (TipCodMov 1); its code.
long long CriarPagarCompra(long long PedidoEntrada);
// A header for the carrier with the note "Frete gerado a partir da compra ".
long long CriarPagarFrete(long long PedidoEntrada, long long Transportadora);
// The purchase's allocation (MovPlaCo type 4) copied to the header (type 2),
// then shared out over its instalments.
void CopiarPlanoContasCompra(long long PedidoEntrada, long long Pagar);
// The allocation split over the purchase's supplier headers: each row by
// each header's share of their instalments' total, to the cent with the
// remainder on the last header; each header then shared out over its
// instalments.
void RatearPlanoContasCompra(long long PedidoEntrada, const QList<long long>& Pagares);

// Undo a commission (by its code), labour (by the payable's code) or
// transfer (by the payable's code) payable: refused after its message when
// an instalment is paid or a record is missing; otherwise the origin
// records are released and the payable and its instalments deleted, in one
// transaction.  True when deleted.
bool EstornarComissao(const QString& Comissao);
bool EstornarMaoObra(const QString& Pagar);
bool EstornarPagarTransferencia(const QString& Pagar);
