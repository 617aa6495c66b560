#pragma once
// The batch receipt of receivable instalments: the one place where the
// receipt wizards, the quick receipt, the bank-slip receipt and the bank
// return import receive instalments together.
//
// Grids are string grids whose column titles live in the header, so every
// row is a data row.  Instalment grid: 0 instalment code, 1 receivable code,
// 2 label, 3 due date, 4 value, 5 surcharge, 6 total, 7 amount received,
// 8 difference (received - total; an empty cell is set to "0"), 9 due date
// of the remainder or empty.  Cheque grid: 0 bank code (above 1000 a card
// whose money goes to account code - 1000), 1 unused, 2 agency, 3 account
// number, 4 cheque number, 5 value, 6 good-for date, 7 issuer.  Amounts are
// read with the workstation's separators and kept to four decimals.
//
// Payment forms: 1 cheque or card, 2 write-off only, 3 cash box or bank
// account (one entry "Receber" for the total), 5 discount at the bank (one
// entry "Desc. Duplicata" and one for the bank's charges); any other non-zero
// code only marks the instalments.
//
// The whole receipt, cheque links included, is one transaction (joined
// under a savepoint when the caller has one open).  The listed instalments
// are locked first and an instalment already received is refused ("Conta já
// recebida"), so two workstations never receive the same instalment.  In
// database-manager mode the data goes as the request "g ReceberContas"
// instead (the credit date, the bank charges and the block flag are not
// sent).
#include <QString>

#include "foundation/decimal.h"

class QTableWidget;

// True when everything was written; false with the reason in
// UltimaMensagemErro.  Raises nothing, apart from a file error of the
// database-manager exchange (as every exchange does).
bool ReceberContas(QTableWidget* Contas, const QString& FormaPagamento, const QString& DataPagamento,
                   const QString& DataCredito, const QString& Conta, QTableWidget* Cheques, Decimal Troco,
                   Decimal Tributos, const QString& ContaTroco, bool BloquearSaldo);

// Shares a document's chart-of-accounts allocation (`MovPlaCo`) out again in
// proportion to its instalments (tipo 2: `ParPag` of a payable, 3: `ParRec`
// of a receivable); rows that fall below 0.001 are deleted.  Problems are
// told under "Alterando Parcela" once the caller's transaction has closed
// (AvisarAposTransacao); inside it a failure undoes this work alone.
void CorrigirPlanoContasParcela(int Codigo, int Tipo);

// Carries the returned-cheque link of instalment Antiga (its highest cheque)
// over to instalment Nova.  False only after a database error.
bool TransferirChequeDevolvido(long long Antiga, long long Nova);
