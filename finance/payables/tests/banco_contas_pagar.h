#pragma once
// The payables tests' fixture on the shipped schema, over the money
// procedures' run values (user "1", every right, clock at 10/06/2026):
// suppliers 1 "Papelaria Central" and 2 "Gráfica Sul", category 1, and
// payable 20 of supplier 1, document "NF-10", of two open instalments:
//   201 "1" due 01/07/2026, 100,00
//   202 "2" due 01/05/2026, 50,00 (overdue)
// allocated to account 2 (a receivable's allocation under the same code,
// kind 3, must stay).
#include <gtest/gtest.h>

#include "business/tests/banco_financeiro.h"

class BancoContasPagar : public BancoFinanceiro {
protected:
  void SetUp() override {
    BancoFinanceiro::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into forneced (cod, fan, raz) values (1, 'Papelaria', 'Papelaria Central'), "
             "(2, 'Gráfica', 'Gráfica Sul');"
             "insert into categori (cod, cat) values (1, 'Matriz');"
             "insert into placon (cod, codseq, placon) values (2, '3.1', 'Despesas'), (3, '3.1.2', 'Material');"
             "insert into pagar (cod, codfor, doc, datemi, datlan, codcat, tipcodmov, pag) values "
             "(20, 1, 'NF-10', '2026-06-01', '2026-06-01', 1, 0, 0);"
             "insert into parpag (cod, codpag, numpar, datven, vlrpag, vlrdif, pag) values "
             "(201, 20, '1', '2026-07-01', 100, 0, 0), (202, 20, '2', '2026-05-01', 50, 0, 0);"
             "insert into movplaco (codmov, tipmov, codplacon, val, dat) values "
             "(20, 2, 2, 150, '2026-06-01'), (20, 3, 2, 99, '2026-06-01');"
             "select setval('pagar_cod_seq', 100); select setval('parpag_cod_seq', 1000)");
  }
};
