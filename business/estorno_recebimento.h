#pragma once
// The undoing of a receivable receipt, and three small procedures of the
// receivables forms.
//
// EstornarRecebimento reopens the instalment the way it was received, with
// every instalment paid by the same cheque or bank entry: an open remainder
// of a partial receipt is joined back, card deposits and bank entries come
// off the account balances, received cheques and their links go, an
// advance gets back what was paid from it, and the interest and fine events
// go (real-estate installations).  It refuses what would break later
// operations (a later part already received, an advance already used, a
// reconciled cheque or entry, a confirmed cash register) and asks before
// touching other instalments or a balance.
//
// Every question is asked before anything is written; then the reversal is
// one transaction: its own when none is open, else a savepoint in the
// caller's, so a refusal or a failure never leaves part of it written.
// Inside it the instalments are locked and the receipt asked about must
// still be there: one reversed (or changed) meanwhile at another
// workstation is refused with "A conta não está mais recebida", so a
// balance never moves twice.
#include <QString>

class QObject;

// True when the reversal was written.  With Perguntar off the questions put
// "only when asking" count as "Sim" and the advance refusals are silent.
// An open instalment has nothing to undo and answers true (a sale's or an
// order's reversal passes every instalment of its receivables through it).
bool EstornarRecebimento(long long Parcela, bool Perguntar);

// The user's "Estornar" of one instalment: as EstornarRecebimento with the
// questions asked, but an open instalment has no receipt to undo: "A conta
// está em aberto", false, nothing written.
bool EstornarParcelaRecebida(long long Parcela);

// Asks, for every returned cheque of the receivable, whether to cancel the
// receipt; true when any answer was "Sim".
bool VerificarChequesDevolvidos(const QString& CodigoReceber, const QString& NomeCliente);

// A rental contract whose property's guarantee (months) still covers the
// open instalments due before Data ("dd/mm/yyyy").  False when the contract
// is no rental, its property is missing or the real-estate module is off.
bool VerificarGarantiaContrato(int Contrato, const QString& Data);

// The totals of a document's instalments (Tabela's rows whose CampoChave is
// Codigo) shown with "%12n" in the "text" of the four controls: the values,
// the paid ones (value + difference), the differences, values + differences.
void TotalizarParcelas(const QString& Tabela, const QString& CampoChave, const QString& Codigo, QObject* Total,
                       QObject* Pago, QObject* Diferenca, QObject* TotalDiferenca);
