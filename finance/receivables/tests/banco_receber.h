#pragma once
// The receivables tests' fixture on the shipped schema, over the money
// procedures' run values (user "1", every right, clock at 10/06/2026):
// customer 1 "Padaria S/A" and receivable 10 of three instalments:
//   101 "1" due 10/07/2026, 100,00, slip "00012345678", with collection data
//   102 "2" due 10/08/2026, 150,50
//   103 "3" due 10/05/2026, 80,00, received
// with a chart-of-accounts row of kind 3 (and one of kind 2 under the same
// code, a payable's, which must stay).
#include <gtest/gtest.h>

#include "business/tests/banco_financeiro.h"

class BancoReceber : public BancoFinanceiro {
protected:
  void SetUp() override {
    BancoFinanceiro::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into cliente (cod, fan, ativo) values (1, 'Padaria S/A', 1), (2, 'Bar do Zé', 1);"
             "insert into receber (cod, codcli, doc, datemi, datlan, codcat) values "
             "(10, 1, 'NF-77', '2026-06-01', '2026-06-01', 1);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag, numblo, valblopro, codforpag, "
             "datpag) values "
             "(101, 10, '1', '2026-07-10', 100, 0, 0, '00012345678', 100, null, null),"
             "(102, 10, '2', '2026-08-10', 150.5, 0, null, null, null, null, null),"
             "(103, 10, '3', '2026-05-10', 80, 0, 1, null, null, 3, '2026-05-10');"
             "insert into dadcobrec (codparrec, car, pro, diapro) values (101, '09', 1, 5);"
             "insert into movplaco (codmov, tipmov, codplacon, val, dat) values "
             "(10, 3, 2, 330.5, '2026-06-01'), (10, 2, 2, 99, '2026-06-01');"
             // codes given by the database come after the fixture's
             "select setval('receber_cod_seq', 100); select setval('parrec_cod_seq', 1000)");
  }
};
