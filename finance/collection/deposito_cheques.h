#pragma once
// The deposit of received cheques into one of the firm's bank accounts and
// its reversal while the bank entry is still pending.  The form collects
// the choices; these post them, each as one transaction, with every
// decision re-checked under the rows' locks.
#include <QDate>
#include <QList>
#include <QString>

#include "foundation/decimal.h"

struct DepositoCheques {
  int conta = 0;
  QDate data;
  QString historico;   // empty: "Dep Cheque"
  QList<int> cheques;  // ChRec.cod of the selected cheques
};

enum class ResultadoDeposito {
  Feito,
  ContaInvalida,        // not an active account
  ChequeIndisponivel,   // a cheque was deposited or used elsewhere meanwhile
  DepositoNaoEncontrado,
  DepositoConciliado,   // the deposit entry is no longer pending
  BloqueioLiberado,     // the blocking entry was released or reconciled
};

// Posts the deposit: the blocking entry (type 12, −T) when the account
// keeps deposited cheques blocked, the deposit entry (type 4, T), the
// balances, each cheque in state 1 dated and linked to the entry.  T is the
// cheques' sum as read under lock.  Nothing is kept unless Feito.
ResultadoDeposito DepositarCheques(const DepositoCheques& deposito, int* lancamento = nullptr);

// Undoes a pending deposit entry: its cheques back to the wallet (state 0)
// and unlinked, the entry deleted and the balance lowered; on an account
// with blocked deposits the pending blocking entry of the same day and
// value is deleted as well and the blocked balance lowered instead.
// cheques receives the codes of the cheques the deposit held.
ResultadoDeposito EstornarDepositoCheques(int lancamento, QList<int>* cheques = nullptr);

// What depositing a cheque before its good-for date costs at a monthly
// rate (percent): value × rate / 30 / 100 × the days from hoje to the
// good-for date; nothing for a cheque already good.
struct ChequeADescontar {
  Decimal valor;
  QDate preDatado;
};
Decimal EncargoDescontoCheques(const QList<ChequeADescontar>& cheques, const Decimal& taxaMensal, const QDate& hoje);
