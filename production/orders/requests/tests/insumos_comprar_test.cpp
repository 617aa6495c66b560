// test-label: db
// The inputs to buy for a started request: needs summed per reference over
// the whole tree, balanced against the current location's estimated stock
// and the product's minimum.
#include <gtest/gtest.h>

#include "production/orders/requests/insumos_comprar.h"
#include "production/orders/requests/tests/banco_pedido.h"

namespace {

class InsumosBanco : public PedidoBanco {
protected:
  // "ref need stock min suggestion" of each row.
  static QString Linhas(const std::vector<InsumoComprar>& v) {
    QStringList s;
    for (const InsumoComprar& i : v)
      s << QStringLiteral("%1 %2 %3 %4 %5")
               .arg(i.codBar, i.necessidade.TextoSimples(), i.estoque.TextoSimples(), i.estoqueMinimo.TextoSimples(),
                    i.sugestao.TextoSimples());
    return s.join(QStringLiteral(" | "));
  }
};

TEST_F(InsumosBanco, SuggestionBringsTheStockBackToItsMinimum) {
  conexao->ExecSQL(QStringLiteral("update commer set qua = 4 where codmermas = 11"));
  EXPECT_EQ(Linhas(InsumosAComprar(NovoPedido(1, {{11, Decimal(2)}}))), "TEC 8 10 5 3");
}

TEST_F(InsumosBanco, OneInputUnderTwoProductsIsListedOnceWithBothNeeds) {
  // TEC: 2 under the P shirt, 0.5 under its collar, 3 under the G shirt;
  // BOT and GOL have no stock row and count 0.
  EXPECT_EQ(Linhas(InsumosAComprar(NovoPedido(1, {{10, Decimal(1)}, {11, Decimal(1)}}))),
            "TEC 5.5 10 5 0.5 | GOL 1 0 0 1 | BOT 3 0 0 3");
}

TEST_F(InsumosBanco, ABalanceEqualToTheMinimumIsCovered) {
  conexao->ExecSQL(QStringLiteral("update commer set qua = 5 where codmermas = 11"));
  EXPECT_EQ(Linhas(InsumosAComprar(NovoPedido(1, {{11, Decimal(1)}}))), "");
  conexao->ExecSQL(QStringLiteral("update iteest set estest = 9.9999 where codmer = 20"));
  EXPECT_EQ(Linhas(InsumosAComprar(NovoPedido(1, {{11, Decimal(1)}}))), "TEC 5 9.9999 5 0.0001");
}

TEST_F(InsumosBanco, OnlyBoughtSectionKindsAreListed) {
  // One input of each section under the G shirt, none in stock.
  conexao->ExecSQL(QStringLiteral(
      "insert into mercador (cod, codbar, mer, codsecmer) select 100 + s.cod, 'S' || lpad(s.cod::text, 2, '0'), "
      "s.secmer, s.cod from secmer s"));
  conexao->ExecSQL(QStringLiteral("delete from commer where codmermas = 11"));
  conexao->ExecSQL(QStringLiteral("insert into commer (codmermas, codmersla, qua) select 11, cod, 1 from mercador "
                                  "where cod > 100"));
  // Sections 2 (raw, 1), 3 (intermediate, 6), 8 (bought, 8), 9 (consumables,
  // 5), 10 (furniture, 4); never 1 (0), 4 (2), 5 (10), 6 (3), 7 (7).
  EXPECT_EQ(Linhas(InsumosAComprar(NovoPedido(1, {{11, Decimal(1)}}))),
            "S10 1 0 0 1 | S09 1 0 0 1 | S08 1 0 0 1 | S03 1 0 0 1 | S02 1 0 0 1");
}

TEST_F(InsumosBanco, ARequestWithoutLinesListsNothing) {
  EXPECT_TRUE(InsumosAComprar(NovoPedido(1)).empty());
}

}  // namespace
