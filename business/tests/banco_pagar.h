#pragma once
// The payables procedures' tests on the shipped schema: the run values of
// BancoFinanceiro and the suppliers, payables (each with its allocation),
// instalments and accounts most tests share.
//
// Suppliers 1 "Alfa", 2 "Beta", 3 "Gama"; payables 1, 2, 3 of suppliers
// 1, 2, 3 (document "NF1"...); instalments 10 (payable 1, "1"), 11
// (payable 2, "1"), 12 (payable 3, "1"), 13 (payable 1, "AD"), all 100 and
// open; accounts 1 (balance 1000) and 2 (balance 0).
#include <QString>

#include "business/tests/banco_financeiro.h"
#include "foundation/geral/transacao.h"

class BancoPagar : public BancoFinanceiro {
protected:
  void SetUp() override {
    BancoFinanceiro::SetUp();
    if (HasFatalFailure()) return;
    Preparar(
        "insert into forneced (cod, raz) values (1, 'Alfa'), (2, 'Beta'), (3, 'Gama');"
        "insert into cc (cod, sal, salblo) values (1, 1000, 0), (2, 0, 0);"
        "insert into pagar (cod, codfor, doc, tipcodmov) values (1, 1, 'NF1', 1), (2, 2, 'NF2', 1), (3, 3, 'NF3', 1);"
        "insert into movplaco (codmov, tipmov, codplacon, val) values (1, 2, 7, 200), (2, 2, 7, 100), (3, 2, 7, 100);"
        "insert into parpag (cod, codpag, numpar, datven, vlrpag, pag) values "
        "(10, 1, '1', '2026-06-01', 100, 0), (11, 2, '1', '2026-06-05', 100, 0), "
        "(12, 3, '1', '2026-06-07', 100, 0), (13, 1, 'AD', '2026-06-08', 100, 0);"
        "select setval(pg_get_serial_sequence('pagar', 'cod'), 3);"
        "select setval(pg_get_serial_sequence('parpag', 'cod'), 13)");
  }

  // "cod:payable:label:value:difference:paid:form:entry:origin" of every
  // instalment.
  QString ParcelasPagar() {
    return Texto("select coalesce(string_agg(cod || ':' || codpag || ':' || trim(numpar) || ':' || "
                 "coalesce(vlrpag::float8::text, '') || ':' || coalesce(vlrdif::float8::text, '') || ':' || pag || ':' || "
                 "coalesce(codforpag::text, '') || ':' || coalesce(codlancc, 0) || ':' || coalesce(codparori, 0), ' ' "
                 "order by cod), '') from parpag");
  }
  // Every row a payment or its reversal writes, for "nothing changed".
  QString TudoPagar() {
    return ParcelasPagar() + " | " +
           Texto("select (select coalesce(string_agg(codcc || ':' || vlr::float8 || ':' || codtipcc || ':' || tem, ' ' "
                 "order by cod), '') from lancc) || ' | ' || "
                 "(select string_agg(cod || ':' || sal::float8, ' ' order by cod) from cc) || ' | ' || "
                 "(select count(*) from pagar) || '/' || (select count(*) from chemi) || '/' || "
                 "(select count(*) from chxpag) || '/' || (select count(*) from chreppag) || '/' || "
                 "(select coalesce(string_agg(cod || ':' || coalesce(con, -9), ',' order by cod), '') from chrec) || '/' || "
                 "(select coalesce(string_agg(codparpag || ':' || sal::float8, ',' order by cod), '') from saladipag) || '/' || "
                 "(select count(*) from movevefin) || '/' || (select count(*) from log)");
  }

};
