#pragma once
// The goods movement's fixture on the count's: a document of every kind on
// three days up to today (2026-03-10), a settled consignment, and
// transfers into a production operation (type 2) and another (type 0).
//
// Net movement of all time, production counted: CAM P (1) 14, CAM G (2)
// 10, BLU (3) 4,5; from 2026-03-08 on: 4, 5 and 0,5.  Stock: 10, 5, 4.
#include "inventory/counts/tests/banco_balanco.h"
#include "inventory/movement/movimentacao.h"

class MovimentoBanco : public BalancoBanco {
protected:
  void SetUp() override {
    BalancoBanco::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->Producao = true;
    Preparar(
        "update mercador set valcus = 12 where cod = 1;"
        "update mercador set valcus = 7 where cod = 2;"
        "insert into cliente (cod, raz) values (1, 'José'), (2, 'Maria');"
        "insert into forneced (cod, raz) values (1, 'Fornecedor Um'), (2, 'Fornecedor Dois');"
        // A sale with two lines of one product, and one of 0,5 kg; another customer's sale in company 2.
        "insert into pedsai (cod, dat, codcli, codcat) values (1, '2026-03-08', 1, 1), (2, '2026-03-10', 2, 2);"
        "insert into itepedsa (codped, codmer, quaven, valven) values (1, 1, 2, 20), (1, 1, 1, 20), (1, 3, 0.5, 10), "
        "(2, 2, 1, 30);"
        "insert into trodev (cod, dat, codcli, codcat) values (1, '2026-03-09', 1, 1);"
        "insert into itetrode (codtrodev, codmer, qua, val) values (1, 1, 1, 20);"
        "insert into pedent (cod, dat, codfor, codcat) values (1, '2026-03-08', 1, 1);"
        "insert into itepeden (codped, codmer, qua, val) values (1, 1, 5, 8), (1, 2, 4, 8);"
        "insert into devcom (cod, dat, codfor, codcat) values (1, '2026-03-09', 2, 1);"
        "insert into itedevco (coddevcom, codmer, qua, val) values (1, 2, 1, 8);"
        // Pending consignments in from supplier 1 and out to customer 1; a settled one no longer counts.
        "insert into vencon (cod, dat, entsai, codcli, pen, codcat, clifor) values (1, '2026-03-09', 'E', 1, 1, 1, 'F'), "
        "(2, '2026-03-09', 'S', 1, 1, 1, 'C'), (3, '2026-03-08', 'S', 1, 0, 1, 'C');"
        "insert into itevenco (codvencon, codmer, qua) values (1, 3, 2), (2, 1, 1), (3, 1, 7);"
        // Requisitions of company 2, so that its category filter keeps them.
        "insert into reqmat (cod, dat, entsai, codpedpro, codcat) values (1, '2026-03-10', 'E', null, 2), "
        "(2, '2026-03-09', 'S', 44, 2);"
        "insert into itereqma (codreqmat, codmer, qua) values (1, 2, 3), (2, 1, 2);"
        "insert into difest (cod, dat, entsai, codcat) values (901, '2026-03-10', 'S', 1);"
        "insert into itedifes (coddifest, codmer, qua) values (901, 3, 1);"
        "insert into opepro (cod, opepro, tip) values (1, 'Acabamento', 2), (2, 'Corte', 0);"
        "insert into transfer (cod, dat, codetades) values (1, '2026-03-10', 1), (2, '2026-03-09', 2);"
        "insert into itetra (codtra, codmer, qua) values (1, 1, 4), (2, 1, 9)");
  }
  FiltroMovimento Filtro() const {
    FiltroMovimento f;
    f.visValCus = true;
    return f;
  }
};
