// test-label: db
// The goods movement on the real database: every kind with its sign and
// conditions, the filters, the groupings, the detail rows, and the stock
// at a past date derived from them.
#include <gtest/gtest.h>

#include <QStringList>

#include "inventory/movement/estoque_na_data.h"
#include "inventory/movement/tests/banco_movimento.h"

namespace {

// "key[QuaVen=3 ...] liq=14 ant=-4" of every summary row, in its order.
QString ResumoMovimento(const ResultadoMovimentacao& r) {
  QStringList linhas;
  for (const LinhaMovimentacao& l : r.resumo) {
    QStringList colunas;
    for (int t = 0; t < kTiposMovimento; ++t)
      if (l.qua[t] != Decimal()) colunas << ColunaQuantidade(TipoMovimento(t)) + u'=' + l.qua[t].TextoSimples();
    linhas << QStringLiteral("%1[%2] liq=%3 ant=%4")
                  .arg(r.Chave(l), colunas.join(u' '), l.Liquido().TextoSimples(), l.estAnt.TextoSimples());
  }
  return linhas.join(QStringLiteral(" | "));
}

TEST_F(MovimentoBanco, FiltersChooseKindsPartiesAndProducts) {
  struct Caso {
    const char* nome;
    std::function<void(FiltroMovimento&)> ajuste;
    const char* esperado;
  };
  const Caso casos[] = {
      {"none", [](FiltroMovimento&) {},
       "3[QuaVen=0.5 QuaConEnt=2 QuaDifEstEnt=4 QuaDifEstSai=1] liq=4.5 ant=-0.5 | "
       "1[QuaVen=3 QuaDevCli=1 QuaEnt=5 QuaConSai=1 QuaReqMatSai=2 QuaDifEstEnt=10 QuaTra=4] liq=14 ant=-4 | "
       "2[QuaVen=1 QuaEnt=4 QuaDevFor=1 QuaReqMatEnt=3 QuaDifEstEnt=5] liq=10 ant=-5"},
      // Only sales and exchanges; the consignment placed with the customer is not among them.
      {"customer", [](FiltroMovimento& f) { f.clientes = {1}; },
       "3[QuaVen=0.5] liq=-0.5 ant=4.5 | 1[QuaVen=3 QuaDevCli=1] liq=-2 ant=12"},
      // The supplier filters purchases, their returns and consignment entries only.
      {"supplier", [](FiltroMovimento& f) { f.fornecedores = {1}; },
       "3[QuaVen=0.5 QuaConEnt=2 QuaDifEstEnt=4 QuaDifEstSai=1] liq=4.5 ant=-0.5 | "
       "1[QuaVen=3 QuaDevCli=1 QuaEnt=5 QuaConSai=1 QuaReqMatSai=2 QuaDifEstEnt=10 QuaTra=4] liq=14 ant=-4 | "
       "2[QuaVen=1 QuaEnt=4 QuaReqMatEnt=3 QuaDifEstEnt=5] liq=11 ant=-6"},
      {"section", [](FiltroMovimento& f) { f.secoes = {3}; },
       "3[QuaVen=0.5 QuaConEnt=2 QuaDifEstEnt=4 QuaDifEstSai=1] liq=4.5 ant=-0.5"},
      {"references", [](FiltroMovimento& f) { f.referencias = QStringList{QStringLiteral("BLU"), QStringLiteral(" XYZ")}; },
       "3[QuaVen=0.5 QuaConEnt=2 QuaDifEstEnt=4 QuaDifEstSai=1] liq=4.5 ant=-0.5"},
      {"period", [](FiltroMovimento& f) { f.inicial = QDate(2026, 3, 8), f.final = kDia; },
       "3[QuaVen=0.5 QuaConEnt=2 QuaDifEstSai=1] liq=0.5 ant=3.5 | "
       "1[QuaVen=3 QuaDevCli=1 QuaEnt=5 QuaConSai=1 QuaReqMatSai=2 QuaTra=4] liq=4 ant=6 | "
       "2[QuaVen=1 QuaEnt=4 QuaDevFor=1 QuaReqMatEnt=3] liq=5 ant=0"},
      // Requisitions are not kept per company; variants of a reference keep
      // the order in which they first moved.
      {"category", [](FiltroMovimento& f) { f.categorias = {2}; },
       "2[QuaVen=1 QuaReqMatEnt=3] liq=2 ant=3 | 1[QuaReqMatSai=2] liq=-2 ant=12"},
      {"production off", [](FiltroMovimento& f) { f.producao = false; f.secoes = {1}; f.referencias = {QStringLiteral("CAM")}; },
       "1[QuaVen=3 QuaDevCli=1 QuaEnt=5 QuaConSai=1 QuaReqMatSai=2 QuaDifEstEnt=10] liq=10 ant=0 | "
       "2[QuaVen=1 QuaEnt=4 QuaDevFor=1 QuaReqMatEnt=3 QuaDifEstEnt=5] liq=10 ant=-5"},
      // The first product of the key gives the row its stock.
      {"by reference", [](FiltroMovimento& f) { f.agrupamento = AgrupamentoMovimento::Referencia; },
       "BLU[QuaVen=0.5 QuaConEnt=2 QuaDifEstEnt=4 QuaDifEstSai=1] liq=4.5 ant=-0.5 | "
       "CAM[QuaVen=4 QuaDevCli=1 QuaEnt=9 QuaDevFor=1 QuaConSai=1 QuaReqMatEnt=3 QuaReqMatSai=2 QuaDifEstEnt=15 QuaTra=4] "
       "liq=24 ant=-14"},
      // Ordered by description (BLU Blusa, CAM Camisa) with the same order by reference.
      {"by description", [](FiltroMovimento& f) { f.ordem = OrdemMovimento::Mercadoria; f.secoes = {3}; },
       "3[QuaVen=0.5 QuaConEnt=2 QuaDifEstEnt=4 QuaDifEstSai=1] liq=4.5 ant=-0.5"},
      {"by section", [](FiltroMovimento& f) { f.agrupamento = AgrupamentoMovimento::Secao; },
       "3[QuaVen=0.5 QuaConEnt=2 QuaDifEstEnt=4 QuaDifEstSai=1] liq=4.5 ant=-0.5 | "
       "1[QuaVen=4 QuaDevCli=1 QuaEnt=9 QuaDevFor=1 QuaConSai=1 QuaReqMatEnt=3 QuaReqMatSai=2 QuaDifEstEnt=15 QuaTra=4] "
       "liq=24 ant=-14"},
  };
  for (const Caso& c : casos) {
    for (bool detalhes : {false, true}) {
      SCOPED_TRACE(std::string(c.nome) + (detalhes ? " with details" : ""));
      FiltroMovimento f = Filtro();
      f.detalhes = detalhes;
      c.ajuste(f);
      EXPECT_EQ(ResumoMovimento(CalcularMovimentacao(f)).toStdString(), c.esperado);
    }
  }
}

TEST_F(MovimentoBanco, ProductionFollowsTheCompanySwitchByDefault) {
  (*modulos)->Producao = false;
  FiltroMovimento f = Filtro();
  f.produtos = std::vector<int>{1};
  const ResultadoMovimentacao sem = CalcularMovimentacao(f);
  EXPECT_FALSE(sem.producao);
  EXPECT_EQ(sem.Saldo(1), Decimal(10));
  (*modulos)->Producao = true;
  EXPECT_EQ(CalcularMovimentacao(f).Saldo(1), Decimal(14));
  EXPECT_EQ(CalcularMovimentacao(f).Saldo(12), Decimal());   // no movement: 0
}

TEST_F(MovimentoBanco, ValuesAndCostsOnlyWithTheCostRight) {
  for (bool visValCus : {true, false}) {
    SCOPED_TRACE(visValCus ? "with the right" : "without it");
    FiltroMovimento f = Filtro();
    f.visValCus = visValCus;
    const ResultadoMovimentacao r = CalcularMovimentacao(f);
    ASSERT_EQ(r.resumo.size(), 3u);
    const LinhaMovimentacao& cam = r.resumo[1];   // BLU, CAM P, CAM G
    EXPECT_EQ(cam.val[tmVenda], Decimal(60));
    EXPECT_EQ(cam.val[tmTrocaDevolucao], Decimal(20));
    EXPECT_EQ(cam.val[tmCompra], visValCus ? Decimal(40) : Decimal());
    EXPECT_EQ(cam.valCus, visValCus ? Decimal(12) : Decimal());
    EXPECT_EQ(cam.estEst, Decimal(10));
    EXPECT_EQ(r.resumo[0].val[tmVenda], Decimal(5));   // 0,5 kg at 10
    EXPECT_EQ(r.resumo[2].val[tmDevolucaoCompra], Decimal(8));
  }
}

TEST_F(MovimentoBanco, DetailRowsOnePerDocumentAndKindInDateOrder) {
  FiltroMovimento f = Filtro();
  f.detalhes = true;
  f.agrupamento = AgrupamentoMovimento::Referencia;
  f.referencias = {QStringLiteral("CAM")};
  f.inicial = QDate(2026, 3, 8), f.final = kDia;
  const ResultadoMovimentacao r = CalcularMovimentacao(f);
  QStringList detalhes;
  for (const DetalheMovimentacao& d : r.detalhes)
    detalhes << QStringLiteral("%1 %2 %3#%4 +%5 -%6 %7")
                    .arg(d.chave, d.dat.toString(QStringLiteral("dd/MM")), d.desMov)
                    .arg(d.codMov)
                    .arg(d.quaEnt.TextoSimples(), d.quaSai.TextoSimples(), d.obs);
  // The purchase of both variants is one row of the reference; two sale
  // lines of one product are one; the requisition exit names its request.
  EXPECT_EQ(detalhes.join(QStringLiteral(" | ")).toStdString(),
            "CAM 08/03 Venda#1 +0 -3  | CAM 08/03 Compra#1 +9 -0  | CAM 09/03 Troca/Devolução#1 +1 -0  | "
            "CAM 09/03 Devolução de Compra#1 +0 -1  | CAM 09/03 Saída de Consignado#2 +0 -1  | "
            "CAM 09/03 Saída de Req. Materiais#2 +0 -2 44 | CAM 10/03 Venda#2 +0 -1  | "
            "CAM 10/03 Entrada de Req. Materiais#1 +3 -0  | CAM 10/03 Produção#1 +4 -0 ");
  EXPECT_EQ(r.campoAgrup, QStringLiteral("CodBar"));
}

TEST_F(MovimentoBanco, StockAtAPastDateFromTodaysStockLessLaterMovement) {
  struct Caso {
    QDate dia;
    const char* esperado;
  };
  const Caso casos[] = {
      {kDia, "1:10 2:5 3:4 4:0 12:0"},
      {kDia.addDays(1), "1:10 2:5 3:4 4:0 12:0"},
      {kDia.addDays(-1), "1:6 2:3 3:5 4:0 12:0"},     // less today's production, sale, requisition and difference
      {kDia.addDays(-7), "1:6 2:0 3:3.5 4:0 12:0"},   // also less the 8th and 9th
      {QDate(2026, 2, 1), "1:-4 2:-5 3:-0.5 4:0 12:0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dia.toString(Qt::ISODate).toStdString());
    QStringList texto;
    for (const auto& [cod, estoque] : EstoqueNaData(c.dia, std::vector<int>{1, 2, 3, 4, 12}))
      texto << QStringLiteral("%1:%2").arg(cod).arg(estoque.TextoSimples());
    EXPECT_EQ(texto.join(u' ').toStdString(), c.esperado);
  }
  FiltroMovimento camisas;
  camisas.referencias = {QStringLiteral("CAM")};
  const auto porFiltro = EstoqueNaData(kDia.addDays(-1), camisas);
  ASSERT_EQ(porFiltro.size(), 2u);
  EXPECT_EQ(porFiltro.at(2), Decimal(3));
  EXPECT_TRUE(EstoqueNaData(kDia.addDays(-1), std::vector<int>{1}, 7).at(1) == Decimal(-4));   // no stock row there
}

TEST_F(MovimentoBanco, StockAtAPastDateOfManyProductsInOneCallEqualsSingleCalls) {
  Preparar(
      "insert into mercador (cod, codbar, mer, codsecmer, ativo) select 1000 + g, 'R' || g, 'Produto ' || g, 1, 1 "
      "from generate_series(1, 500) g;"
      "insert into iteest (codest, codmer, estest, estatu) select 3, 1000 + g, g, g from generate_series(1, 500) g "
      "where g % 7 <> 0;"
      "insert into pedsai (cod, dat, codcli) values (50, '2026-03-09', 1), (51, '2026-03-10', 1);"
      "insert into itepedsa (codped, codmer, quaven, valven) select 50 + g % 2, 1000 + g, g % 5, 1 "
      "from generate_series(1, 500) g;"
      "insert into itedifes (coddifest, codmer, qua) select 901, 1000 + g, 1 from generate_series(1, 500, 3) g");
  std::vector<int> produtos;
  for (int g = 1; g <= 500; ++g) produtos.push_back(1000 + g);
  const auto todos = EstoqueNaData(kDia.addDays(-3), produtos);
  ASSERT_EQ(todos.size(), 500u);
  for (int cod : produtos) {
    SCOPED_TRACE(cod);
    EXPECT_EQ(todos.at(cod), EstoqueNaData(kDia.addDays(-3), std::vector<int>{cod}).at(cod));
  }
  // Product 1007 has no stock row; on the 10th it sold 2 and lost 1 to a difference: 0 + 2 + 1.
  EXPECT_EQ(todos.at(1007), Decimal(3));
}

}  // namespace
