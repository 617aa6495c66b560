#pragma once
// The undoing of a payable payment (PagarContas, pagar_contas.h), by the
// form it was paid in, together with every instalment paid by the same
// cheque or bank entry: the instalments open again, an open remainder of a
// partial payment is joined back, the cheques, the bank entry and the
// account balance, the supplier advances and the exchange remainders are
// put back as they were before the payment.
//
// Everything is checked and every question asked before anything is
// written, and the reversal is one transaction (its own when none is open,
// else a savepoint in the caller's): a "Não", a reconciled cheque or entry,
// or an advance already used answers false with nothing written.  Inside it
// the instalments are locked and the payment asked about must still be
// there: one reversed (or changed) meanwhile at another workstation is
// refused with "A conta não está mais paga", one deleted there says so.
// An instalment that is open has no payment to undo: EstornarPagamento says
// "A conta está em aberto" and answers false.
#include <QString>

// True when the reversal went through.  The caller checks the right
// CadPag.Est.
bool EstornarPagamento(long long Parcela);

// The two halves of EstornarPagamento for an operation that reverses
// payments inside its own transaction: the questions, asked before that
// transaction opens (false after a "Não" or a refusal, which is shown), and
// the reversal itself, under a savepoint of the caller's transaction, where
// the instalment is read and locked again and a refusal is given only once
// the caller's transaction has closed.
bool PerguntarEstornoPagamento(long long Parcela);
bool EstornarPagamentoPerguntado(long long Parcela);

// Reopens one instalment (Pag 0, no payment date, no difference; the form of
// payment cleared when asked).  An open remainder split from it by a partial
// payment comes back into it (the whole value, its label without the final
// "a").  An exchange instalment ("P") is joined back by ReunirSaldoPermuta
// instead.
void DesfazerBaixaParcela(long long Parcela, bool LimparForma);

// After an exchange instalment is reopened: the open exchange remainder of
// the same supplier and document (the one split from it first) comes back
// into it, and the copy of the payable that held it goes when nothing else
// is left under it.
void ReunirSaldoPermuta(long long Parcela, long long Pagar);
