#pragma once
// The expected dates of the recent card receipts.

// For the not yet reconciled card receipts (`chrec` rows of an operator
// bank 900 to 998 with a voucher number) issued in the last 45 days, the
// expected date `datpre` becomes the next working day of: the issue date + 1
// for a debit card ("D" in the operator's `banco.credeb`), + 30 for credit
// in one payment ("V"), + 30 x the instalment's number within its voucher
// for credit in instalments ("C").  Any other kind leaves the row alone.
// One transaction.
void AtualizarPrevisaoCheques();
