// test-label: db
// The bank entry and its account's balances move together, and the rule
// computes from the rows what the postings kept.
#include <gtest/gtest.h>

#include <stdexcept>

#include "business/saldo_conta.h"
#include "business/tests/banco_financeiro.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "testsupport/saldo_conta_teste.h"

namespace {

class SaldoContaTeste : public BancoFinanceiro {
protected:
  void SetUp() override {
    BancoFinanceiro::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into cc (cod, cc, sal, salblo, salexp) values (1, '1234-5', 1000, 0, 1000);"
             "insert into chemi (codcc, ch, vlr, con, datpre) values (1, '000777', 70, 0, '2026-06-01')");
  }
  QString Lancamentos() {
    return Texto("select string_agg(concat_ws('|', to_char(datlan, 'DD/MM/YYYY'), codtipcc, rtrim(doc), "
                 "vlr::numeric(12,2), tem), ',' order by cod) from lancc");
  }
};

struct CasoLancamento {
  int tipo;
  Decimal valor;
  const char* sal;
  const char* salBlo;
};

TEST_F(SaldoContaTeste, CadaLancamentoMoveOSaldoPelaRegra) {
  const CasoLancamento casos[] = {
      {20, Decimal(-30), "970.00", "0.00"},     // a user debit type
      {21, Decimal(45), "1015.00", "0.00"},     // a user credit type
      {12, Decimal(-50), "965.00", "50.00"},    // blocked deposit
      {13, Decimal(20), "985.00", "30.00"},     // release
  };
  for (const CasoLancamento& c : casos) {
    LancarContaCorrente({1, QDate(2026, 6, 10), c.tipo, c.valor, QStringLiteral("doc"), std::nullopt});
    EXPECT_EQ(Texto("select sal::numeric(12,2) || ' ' || salblo::numeric(12,2) from cc where cod = 1"),
              QStringLiteral("%1 %2").arg(QLatin1String(c.sal), QLatin1String(c.salBlo)))
        << "tipo " << c.tipo;
    EXPECT_TRUE(ConferirSaldoConta(1)) << "tipo " << c.tipo;
  }
  EXPECT_EQ(Lancamentos(), QStringLiteral("10/06/2026|20|doc|-30.00|1,10/06/2026|21|doc|45.00|1,"
                                          "10/06/2026|12|doc|-50.00|1,10/06/2026|13|doc|20.00|1"));
}

TEST_F(SaldoContaTeste, ChequeCompensadoGravaZeroEMoveOValorDoCheque) {
  Preparar("update chemi set con = 1, datcon = '2026-06-10'");
  LancarContaCorrente({1, QDate(2026, 6, 10), TipoCheque, Decimal(), QStringLiteral("000777"), -Decimal(70)});
  EXPECT_EQ(Lancamentos(), QStringLiteral("10/06/2026|1|000777|0.00|1"));
  EXPECT_EQ(Texto("select sal::numeric(12,2)::text from cc where cod = 1"), QStringLiteral("930.00"));
  EXPECT_TRUE(ConferirSaldoConta(1));
}

TEST_F(SaldoContaTeste, ContaInexistenteNaoDeixaLancamento) {
  {
    TransacaoGuarda t;
    EXPECT_THROW(LancarContaCorrente({9, QDate(2026, 6, 10), 20, Decimal(-5), QString(), std::nullopt}), EDatabaseError);
  }
  EXPECT_EQ(Lancamentos(), QString());
}

TEST_F(SaldoContaTeste, RegraAteUmaData) {
  Preparar("insert into lancc (codcc, datlan, codtipcc, vlr, tem) values "
           "(1, '2026-05-31', 20, -100, 0), (1, '2026-06-02', 12, -40, 1), (1, '2026-06-05', 4, 300, 1);"
           "update chemi set con = 1, datcon = '2026-06-03'");
  const struct {
    QDate ate;
    Decimal sal, salBlo;
  } casos[] = {
      {QDate(2026, 5, 30), Decimal(1000), Decimal()},
      {QDate(2026, 6, 2), Decimal(860), Decimal(40)},
      {QDate(2026, 6, 3), Decimal(790), Decimal(40)},
      {QDate(), Decimal(1090), Decimal(40)},
  };
  for (const auto& c : casos) {
    const SaldoConta s = SaldoPelaRegra(1, c.ate);
    EXPECT_EQ(s.sal, c.sal) << c.ate.toString().toStdString();
    EXPECT_EQ(s.salBlo, c.salBlo) << c.ate.toString().toStdString();
  }
}

}  // namespace
