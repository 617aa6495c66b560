#pragma once
// After a posting: the account's stored balances are what the balance rule
// gives from its entries and cleared cheques.  For the tests of programs
// that link the shared business procedures.
#include <gtest/gtest.h>

#include <QVariant>

#include "business/saldo_conta.h"
#include "business/sql_meu.h"

inline ::testing::AssertionResult ConferirSaldoConta(int conta) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(sal, 0), coalesce(salblo, 0) from cc where cod = $1"), {conta});
  if (r.Linhas() == 0) return ::testing::AssertionFailure() << "conta " << conta << " não existe";
  const SaldoConta regra = SaldoPelaRegra(conta);
  const Decimal sal = DecimalEm(r, 0, 0), salBlo = DecimalEm(r, 0, 1);
  if (sal == regra.sal && salBlo == regra.salBlo) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "conta " << conta << ": Sal " << sal.TextoSimples().toStdString()
                                       << " (regra " << regra.sal.TextoSimples().toStdString() << "), SalBlo "
                                       << salBlo.TextoSimples().toStdString() << " (regra "
                                       << regra.salBlo.TextoSimples().toStdString() << ")";
}
