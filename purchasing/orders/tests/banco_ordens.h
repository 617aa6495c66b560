#pragma once
// Purchase orders on the shipped schema: supplier 7 ("Atacado Sul",
// e-mail compras@atacado.test), products 1 to 5 (references R1..R5, names
// "Produto 1".."Produto 5") with stock 100/100 at location 3, the taxes IPI
// (1, "C", shown in item grids) and ICMSSUB (2, "C"), and order 30 of
// supplier 7 without items.
#include "business/tests/banco_vendas.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

class BancoOrdens : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    CodigoImpostoIPI = 1;
    CodigoImpostoICMSSUB = 2;
    Preparar(QStringLiteral(
        "insert into forneced (cod, fan, raz, email) values (7, 'Atacado Sul', 'Atacado Sul Ltda', 'compras@atacado.test');"
        "insert into mercador (cod, codbar, mer, uni, fatconuni, valcus, valcuscal) select g, 'R' || g, 'Produto ' || g, "
        "'UN', 0, g, 10 * g from generate_series(1, 5) g;"
        "insert into iteest (codest, codmer, estest, estatu) select 3, g, 100, 100 from generate_series(1, 5) g;"
        "insert into imposto (cod, imp, ope, exiped) values (1, 'IPI', 'C', 1), (2, 'ICMSSUB', 'C', 0);"
        "insert into ordcom (cod, codfor, dat, temcom, valbru, valimp, valfre, numped) "
        "values (30, 7, current_date, 0, 0, 0, 0, 'P-30')"));
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    BancoVendas::TearDown();
  }
  // An item of an order: product, ordered, received, unit value, closed.
  void ItemOrdem(int cod, int ordem, int codMer, const char* quaPed, const char* quaEnt, const char* val, int ordEnc = 0) {
    conexao->ExecSQL(QStringLiteral("insert into iteordcom (cod, codordcom, codmer, quaped, quaent, val, ordenc) "
                                    "values ($1, $2, $3, $4::numeric, $5::numeric, $6::numeric, $7)"),
                     {cod, ordem, codMer, QString::fromLatin1(quaPed), QString::fromLatin1(quaEnt), QString::fromLatin1(val),
                      ordEnc});
    // New items of the form take the codes after these.
    conexao->ExecSQL(QStringLiteral("select setval('iteordcom_cod_seq', (select max(cod) from iteordcom))"));
  }
  // "ValBru/ValImp" of an order, as plain numbers.
  QString ValoresOrdem(int cod = 30) {
    return Texto(QStringLiteral("select coalesce(valbru, 0)::float8 || '/' || coalesce(valimp, 0)::float8 from ordcom "
                                "where cod = %1").arg(cod));
  }
  // "product:ordered/received" of an order's items, by item.
  QString ItensOrdem(int cod = 30) {
    return Texto(QStringLiteral("select coalesce(string_agg(codmer || ':' || quaped::float8 || '/' || "
                                "coalesce(quaent, 0)::float8, ' ' order by cod), '') from iteordcom where codordcom = %1")
                     .arg(cod));
  }
  // A failure the database raises while rows of the table are written.
  void Recusar(const QString& tabela, const QString& condicao) {
    conexao->ExecSQL(QStringLiteral("create function recusa_teste() returns trigger language plpgsql as "
                                    "$$ begin if %1 then raise exception 'recusado pelo teste'; end if; "
                                    "return coalesce(new, old); end $$")
                         .arg(condicao));
    conexao->ExecSQL(QStringLiteral("create trigger recusa_teste before insert or update or delete on %1 for each row "
                                    "execute function recusa_teste()")
                         .arg(tabela));
  }
};
