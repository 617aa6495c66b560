// test-label: db
// The costs a purchase proposes and writes, and the sales order made from a
// purchase, on the shipped schema.
#include <gtest/gtest.h>

#include "business/quadro.h"
#include "foundation/db/conexao.h"
#include "testsupport/outra_estacao.h"
#include "purchasing/entry/custo_compra.h"
#include "purchasing/entry/tests/banco_compras.h"
#include "purchasing/entry/venda_compra.h"

namespace {

Decimal Num(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

class CustoVendaCompra : public BancoCompras {
protected:
  // The stock row of product 3 refuses every change.
  void RecusarEstoqueDoProduto3() {
    conexao->ExecSQL("create function recusa_estoque() returns trigger language plpgsql as $$ begin "
                     "if new.codmer = 3 then raise exception 'estoque bloqueado'; end if; return new; end $$");
    conexao->ExecSQL("create trigger recusa before update on iteest for each row execute function recusa_estoque()");
  }
};

// 10 units at 20.00 with 20.00 of freight, then an expense of 30.00 that
// counts only in the finance (16) or in the product cost too (48); the
// item's taxes per unit; the average with the stock held before.
TEST_F(CustoVendaCompra, CustoPropostoPelaCompra) {
  Preparar("update pedent set valfre = 20, valdes = 0 where cod = 20;"
           "insert into itepeden (cod, codped, codmer, qua, val) values (201, 20, 1, 10, 20);"
           "insert into des (cod, des, somondusa) values (1, 'Seguro', 16)");
  struct Caso {
    const char* caso;
    const char* sql;
    const char* custo;
  };
  const Caso casos[] = {
      {"frete", "select 1", "22"},
      {"despesa só financeira", "insert into desrec (tipmov, codmov, codmer, val) values (1, 20, 1, 30)", "22"},
      {"despesa no custo", "update des set somondusa = 48", "25"},
      {"despesa de outra compra", "update desrec set codmov = 21", "22"},
  };
  for (const Caso& c : casos) {
    Preparar(QString::fromUtf8(c.sql));
    EXPECT_EQ(CustoPropostoCompra(Decimal(20), FatorCustoDaCompra(20), Decimal()), Num(c.custo)) << c.caso;
  }
  EXPECT_EQ(FatorCustoCompra(Decimal(5), Decimal()), Decimal());
  // ICMS 8.00 and IPI 4.00 on 4 units: 3.00 a unit, whatever the mark.
  Preparar("insert into itepeden (cod, codped, codmer, qua, val) values (202, 20, 2, 4, 15);"
           "insert into imppeden (coditepedent, codimp, valimp) values (202, 3, 8), (202, 1, 4), (202, 4, 0)");
  EXPECT_EQ(ImpostoUnitarioItemCompra(202, Decimal(4)), Decimal(3));
  (*modulos)->NotaFiscal = false;
  EXPECT_EQ(ImpostoUnitarioItemCompra(202, Decimal(4)), Decimal());
  EXPECT_EQ(CustoMedioCompra(Decimal(15), Decimal(4), Decimal(10), Decimal(2)), Num("13.33"));
  EXPECT_EQ(CustoMedioCompra(Decimal(15), Decimal(4), Decimal(10), Decimal(-2)), Decimal(15));
  EXPECT_EQ(CustoMedioCompra(Decimal(15), Decimal(4), Decimal(10), Decimal()), Decimal(15));
}

// Each product on its own: one that cannot be written is told, the others
// keep their cost and history row.
TEST_F(CustoVendaCompra, CustosGravadosUmPorUm) {
  conexao->ExecSQL("create function recusa_custo() returns trigger language plpgsql as $$ begin "
                   "if new.cod = 2 then raise exception 'produto bloqueado'; end if; return new; end $$");
  conexao->ExecSQL("create trigger recusa before update on mercador for each row execute function recusa_custo()");
  QStringList falhas;
  const int gravados = GravarCustosCompra({{1, Num("22.5"), "Ref: R1"}, {2, Decimal(9), "Ref: R2"}, {3, Decimal(7), "Ref: R3"}},
                                          [&](const CustoProduto& c) { falhas << c.Descricao; });
  EXPECT_EQ(gravados, 2);
  EXPECT_EQ(falhas, QStringList{"Ref: R2"});
  EXPECT_EQ(Texto("select string_agg(cod || ':' || coalesce(valcus::float8::text, '-'), ' ' order by cod) from mercador "
                  "where cod <= 3"),
            QStringLiteral("1:22.5 2:- 3:7"));
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || valcus::float8, ' ' order by codmer) from hisvalcusmer"),
            QStringLiteral("1:22.5 3:7"));
}

TEST(PrecoVendaCompra, CadeiaDePercentuais) {
  EXPECT_EQ(PrecoVendaCompra(Decimal(100), PercentuaisVendaCompra{Decimal(10), Decimal(), Decimal(), Decimal(5), Decimal(30), Decimal()}), Num("122.85"));
  EXPECT_EQ(PrecoVendaCompra(Num("10.1234"), PercentuaisVendaCompra{}), Num("10.12"));
  EXPECT_EQ(PrecoVendaCompra(Decimal(100), PercentuaisVendaCompra{Decimal(), Decimal(), Decimal(), Decimal(), Decimal(), Decimal(10)}), Decimal(90));
}

// Three items: one order whose total is the sum of the rounded items, the
// estimated stock lowered; a failure at the third item leaves no order.
TEST_F(CustoVendaCompra, VendaDaCompra) {
  Preparar("insert into itepeden (codped, codmer, qua, val) values (20, 1, 3, 10.1234), (20, 2, 1, 5), (20, 3, 2, 1.005)");
  EXPECT_EQ(GerarVendaDaCompra(20, 1, 0, {}), 0);
  EXPECT_EQ(UltimaMensagemErro, QStringLiteral("Informe o cliente"));
  const int venda = GerarVendaDaCompra(20, 4, 9, {});
  ASSERT_GT(venda, 0) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Texto(QStringLiteral("select codven || ':' || codcli || ':' || valbru::float8 || ':' || valliq::float8 || ':' || "
                                 "(dat = current_date) from pedsai where cod = %1").arg(venda)),
            QStringLiteral("4:9:37.38:37.38:true"));
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || quaven::float8 || ':' || valven::float8, ' ' order by cod) from itepedsa"),
            QStringLiteral("1:3:10.12 2:1:5 3:2:1.01"));
  EXPECT_EQ(Estoques(), QStringLiteral("1:97/100 2:99/100 3:98/100 4:100/100 5:100/100"));
  RecusarEstoqueDoProduto3();
  EXPECT_EQ(GerarVendaDaCompra(20, 4, 9, {}), 0);
  EXPECT_FALSE(UltimaMensagemErro.isEmpty());
  EXPECT_EQ(Contar("select count(*) from pedsai"), 1);
  EXPECT_EQ(Contar("select count(*) from itepedsa"), 3);
  EXPECT_EQ(Estoques(), QStringLiteral("1:97/100 2:99/100 3:98/100 4:100/100 5:100/100"));
}
// The purchase deleted at another workstation while its sale is being
// generated (held until the generation waits on it): refused by name,
// no sale written, the stock untouched.
TEST_F(CustoVendaCompra, CompraExcluidaEmOutraEstacao) {
  Preparar("insert into itepeden (codped, codmer, qua, val) values (20, 1, 3, 10), (20, 2, 1, 5)");
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("select 1 from pedent where cod = 20 for update");
  outra->ExecSQL("delete from itepeden where codped = 20");
  outra->ExecSQL("delete from pedent where cod = 20");
  int venda = -1;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { venda = GerarVendaDaCompra(20, 4, 9, {}); }));
  EXPECT_EQ(venda, 0);
  EXPECT_EQ(UltimaMensagemErro, QStringLiteral("Compra não encontrada"));
  EXPECT_EQ(Contar("select count(*) from pedsai") + Contar("select count(*) from itepedsa"), 0);
  EXPECT_EQ(Estoques(), QStringLiteral("1:100/100 2:100/100 3:100/100 4:100/100 5:100/100"));
}
}  // namespace
