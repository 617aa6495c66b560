#pragma once
// The payment of payable instalments: every payment of the system goes
// through PagarContas (its undoing is EstornarPagamento, estorno_pagamento.h).
//
// The instalments are checked (allocation, exchange document, project
// stage), the payment assistant "TmovPaga" is shown (created by class name)
// and, after its OK, the payment is written in one transaction: the
// instalments are locked and one already paid refuses the whole payment
// ("Conta já paga"), so two workstations never pay the same instalment; no
// transaction is open while the user types in the assistant.
//
// The assistant's grid `sgValPag` is a string grid whose titles are its
// header, one data row per instalment: 0 instalment code, 1 payable code,
// 2 label, 3 due date, 4 initial value, 5 interest or discount, 6 total,
// 7 paid, 8 difference (paid - total), 9 due date of a remainder or empty.
// The form of payment is the checked radio button: `cheque` 1 (own cheques,
// the rows of the data set `tCheEmiTem`), `CC` 3 (the account in `lbCodCC`,
// the amount in `eValPag`), `dinheiro` 2 (write-off only), `rbCheCli` 4
// (the customer cheques of the data set `cCheCli` whose `sel` is set),
// `rbConRec` 0 (paid against receivables).
#include <QString>

// Contas: instalment codes joined by "|".  True when the payment was
// written.  A code that is not a whole number raises EConvertError before
// anything is shown or written; a missing instalment, cheque or account ends
// the operation with the silent tMeuErroMeu ("SemMensagem") after its
// message, nothing written.
bool PagarContas(const QString& Contas);
