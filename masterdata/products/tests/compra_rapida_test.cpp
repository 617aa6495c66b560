// test-label: db
// The quick purchase: twice with one date, supplier and order number gives
// one purchase with two items, its gross value and the estimated stock.
#include <gtest/gtest.h>

#include "business/sql_meu.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/products/compra_rapida.h"
#include "masterdata/products/tests/banco_produtos.h"

namespace {

class CompraRapidaBanco : public BancoProdutos {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    estoqueAnterior = CodEstoqueAtual;
    CodEstoqueAtual = 1;
    Exec("insert into mercador (cod, codbar, mer) values (5, '500', 'Camisa')");
    Exec("insert into iteest (codest, codmer, estest, estatu) values (1, 5, 2, 2)");
  }
  void TearDown() override {
    CodEstoqueAtual = estoqueAnterior;
    BancoProdutos::TearDown();
  }
  static CompraRapida Compra(const char* qua, const char* val, const char* pedido = "77") {
    return {5, 3, QDate(2026, 6, 10), QString::fromLatin1(pedido), *Decimal::LerSimples(QString::fromLatin1(qua)),
            *Decimal::LerSimples(QString::fromLatin1(val))};
  }
  QString Linha(const char* sql) { return ExecutarMeu(QString::fromUtf8(sql)).Texto(0, 0); }
  int estoqueAnterior = 0;
};

TEST_F(CompraRapidaBanco, DuasVezesMesmoPedidoUmCabecalhoDoisItens) {
  ASSERT_TRUE(InserirCompraRapida(Compra("3", "10.5")));
  ASSERT_TRUE(InserirCompraRapida(Compra("2", "4")));
  EXPECT_EQ(Linha("select count(*) || '/' || round(sum(valbru), 2) from pedent"), "1/39.50");
  EXPECT_EQ(Linha("select string_agg(round(qua, 2) || 'x' || round(val, 2), ',' order by cod) from itepeden "
                  "where codped = (select cod from pedent)"),
            "3.00x10.50,2.00x4.00");
  EXPECT_EQ(Linha("select round(estest, 2) || '/' || round(estatu, 2) from iteest where codmer = 5"), "7.00/2.00")
      << "the estimated stock only";
  ASSERT_TRUE(InserirCompraRapida(Compra("1", "1", "78")));
  EXPECT_EQ(Linha("select count(*) from pedent"), "2") << "another order number, another purchase";
}

TEST_F(CompraRapidaBanco, FalhaNaoDeixaNada) {
  Exec("alter table itepeden add constraint qua_positiva check (qua > 0)");
  dialogos.EsperarMensagem("Não foi possível inserir.", 1);
  EXPECT_FALSE(InserirCompraRapida(Compra("-1", "10")));
  EXPECT_EQ(Linha("select count(*) from pedent"), "0");
  EXPECT_EQ(Linha("select round(estest, 2) from iteest where codmer = 5"), "2.00");
}

}  // namespace
