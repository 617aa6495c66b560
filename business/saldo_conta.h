#pragma once
// The bank entry and the balance of its account, kept in step:
//  - Sal    = SalExp + the sum of Vlr of every entry of the account
//             − the Vlr of its issued cheques already cleared;
//  - SalBlo = − the sum of Vlr of its blocked deposits (type 12) and of
//             their releases (type 13).
// Every posting writes its entry and moves the balances by the same amount
// in one step, inside the caller's transaction.
#include <QDate>
#include <QString>
#include <optional>

#include "foundation/decimal.h"

// Fixed bank-entry types the balance rule names.
enum TipoLancamentoConta : int {
  TipoCheque = 1,
  TipoPagar = 2,
  TipoReceber = 3,
  TipoDeposito = 4,
  TipoTransferencia = 6,
  TipoChCliDevolvido = 8,
  TipoDescDuplicata = 9,
  TipoDepBloqueado = 12,
  TipoDesbloqueio = 13,
  TipoRecebDinheiro = 14,
};

struct LancamentoConta {
  int conta = 0;
  QDate data;
  int tipo = 0;
  Decimal valor;            // signed: positive credit, negative debit
  QString documento;        // empty: no document
  // The balance moves by valor; an issued cheque's clearing entry stores 0
  // and moves the balance by minus the cheque's value.
  std::optional<Decimal> movimentoSaldo;
};

// Inserts the entry pending (Tem 1) and moves Sal (and SalBlo for types 12
// and 13) with one increment statement; returns the entry's code.  A
// missing account raises EDatabaseError, so the caller's transaction keeps
// nothing.
int LancarContaCorrente(const LancamentoConta& l);

// Moves the account's balances as the removal of an entry of that type,
// which had moved the balance by movimento and stored valor.
void DesfazerSaldoContaCorrente(int conta, int tipo, Decimal valor, Decimal movimento);

struct SaldoConta {
  Decimal sal;
  Decimal salBlo;
};

// The balances the rule gives from the rows, up to the end of ate (every
// row when ate is null).
SaldoConta SaldoPelaRegra(int conta, const QDate& ate = QDate());

// The statement's balance before a period, up to the end of ate: every
// entry's value rounded to two decimals, the cheques cleared up to that day
// (and, when asked, those not cleared but pre-dated up to it) taken off,
// SalExp added; the blocked balance from the type-12 and type-13 entries.
SaldoConta SaldoAnteriorExtrato(int conta, const QDate& ate, bool incluirNaoConciliados = false);
// The balances at the end of a day, as the statement run with that day as
// start and end gives them: what the maintenance writes into the account.
SaldoConta SaldoContaNaData(int conta, const QDate& data);
