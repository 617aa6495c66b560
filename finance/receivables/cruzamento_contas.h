#pragma once
// Settles an open receivable instalment with the customer cheques that were
// passed on to pay a payable instalment: each cheque is registered again as
// received ("Carteira", the receivable's company) and linked to the
// instalment, which is received by cheque today.  The cheques' values are
// not compared with the instalment.
//
// Refusals and failures are shown; the work is one transaction (a caller's
// is joined).  True when the offset was written.
bool CruzarContasPagar(long long parcelaReceber, long long parcelaPagar);
