#pragma once
// A purchase on the shipped schema: purchase 20 of supplier 7 dated today,
// products 1 to 5 with stock 100/100 at location 3, the taxes IPI (1, "C"),
// ICMSSUB (2, "C"), ICMS (3, "C"), PIS (4, "D") and a tax without mark (5),
// and a check of the purchase's invariants after each step.
#include <QDate>

#include "business/tests/banco_vendas.h"
#include "foundation/relogio.h"

class BancoCompras : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->NotaFiscal = true;
    CodigoImpostoIPI = 1;
    CodigoImpostoICMSSUB = 2;
    Preparar(QStringLiteral(
        "insert into pedent (cod, codfor, dat, bai, valbru, valimp) values (20, 7, current_date, 0, 0, 0);"
        "insert into mercador (cod, codbar, mer, fatconuni) select g, 'R' || g, 'Produto ' || g, 0 "
        "from generate_series(1, 5) g;"
        "insert into iteest (codest, codmer, estest, estatu) select 3, g, 100, 100 from generate_series(1, 5) g;"
        "insert into imposto (cod, imp, ope, exiped) values (1, 'IPI', 'C', 1), (2, 'ICMSSUB', 'C', 1), "
        "(3, 'ICMS', 'C', 1), (4, 'PIS', 'D', 0), (5, 'ISS', '', 0)"));
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    BancoVendas::TearDown();
  }

  // ValBru = Σ round(qua x val, 2), ValImp = the signed sum of the rows,
  // the actual stock never moved.
  void ConferirInvariantes(int codPed = 20) {
    EXPECT_EQ(Texto(QStringLiteral("select coalesce(valbru, 0)::numeric(15,2)::text from pedent where cod = %1").arg(codPed)),
              Texto(QStringLiteral("select coalesce(sum(round(qua * val, 2)), 0)::numeric(15,2)::text from itepeden "
                                   "where codped = %1").arg(codPed)));
    EXPECT_EQ(Texto(QStringLiteral("select coalesce(valimp, 0)::numeric(15,2)::text from pedent where cod = %1").arg(codPed)),
              Texto(QStringLiteral("select coalesce(sum(case when i.ope = 'C' then r.valimp when i.ope = 'D' then -r.valimp "
                                   "else 0 end), 0)::numeric(15,2)::text from imppeden r left join imposto i on i.cod = r.codimp "
                                   "join itepeden t on t.cod = r.coditepedent where t.codped = %1").arg(codPed)));
    EXPECT_EQ(Contar("select count(*) from iteest where estatu <> 100"), 0);
  }
  // "product:estimated" of the rows that moved.
  QString EstoquesEstimados() {
    return Texto("select coalesce(string_agg(codmer || ':' || estest::float8, ' ' order by codmer), '') "
                 "from iteest where codest = 3 and estest <> 100");
  }
};
