// test-label: db
// The production request's work on the real database: the line tree kept
// apart from other requests' lines, situations, deletions, the consumption
// of inputs and its reversal, and the production entry, each moving both
// stocks of the current location together with the lines.
#include <gtest/gtest.h>

#include "production/orders/requests/tests/banco_pedido.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

TEST_F(PedidoBanco, TreeCopiesEachVariantWithAQuantityAndKeepsOtherRequestsApart) {
  const int pedido = NovoPedido(0, {{10, Decimal(2)}, {11, Decimal(0)}, {11, Decimal(5)}});
  const std::vector<LinhaPedido> arvore = ArvorePedido(pedido);
  EXPECT_EQ(Forma(arvore), "10@0 20@1 30@1 20@2 21@2 40@1 11@0 20@1");
  // The collar's planned production: the product's 2 times the collar's 1;
  // the fabric under it needs 0.5 of that.
  EXPECT_EQ(arvore[3].producaoAplicada, Decimal(2));
  EXPECT_EQ(arvore[7].producaoAplicada, Decimal(5));
  EXPECT_EQ(*arvore[0].quaPrePro, Decimal(2));
  EXPECT_EQ(arvore[2].etapa, "Costura");
  EXPECT_EQ(arvore[0].tipSecao, 0);

  // A request whose number equals a line code of this one sees only its own
  // product lines.
  const int linhaComONumero = arvore[1].cod;
  conexao->ExecSQL(QStringLiteral("insert into pedpro (cod, sit) values (%1, 0)").arg(linhaComONumero));
  EXPECT_TRUE(ArvorePedido(linhaComONumero).empty());
  EXPECT_EQ(InserirMercadoriasPedido(linhaComONumero, {{11, Decimal(1)}}, Decimal(45)), QString());
  EXPECT_EQ(Forma(ArvorePedido(linhaComONumero)), "11@0 20@1");
  EXPECT_EQ(Forma(ArvorePedido(pedido)), "10@0 20@1 30@1 20@2 21@2 40@1 11@0 20@1");
}

TEST_F(PedidoBanco, SubtreeDeletionGoesToEveryDepthAndStopsAtAConsumedLine) {
  const int pedido = NovoPedido(1, {{10, Decimal(1)}, {11, Decimal(1)}});
  const int camisa = Linha(pedido, 10), gola = Linha(pedido, 30, camisa);
  {
    DialogosRoteiro d;
    d.EsperarMensagem("Confirma Exclusão?", 2);
    EXPECT_FALSE(ExcluirLinhaPedido(pedido, camisa));
  }
  EXPECT_EQ(Forma(ArvorePedido(pedido)), "10@0 20@1 30@1 20@2 21@2 40@1 11@0 20@1");
  conexao->ExecSQL(QStringLiteral("update commerpr set quarea = 1 where codmermas = %1 and codmersla = 21").arg(gola));
  {
    DialogosRoteiro d;
    d.EsperarMensagem("Confirma Exclusão?", 1).EsperarMensagem("Existem Insumos já baixados", 1);
    EXPECT_FALSE(ExcluirLinhaPedido(pedido, camisa));
  }
  EXPECT_EQ(Forma(ArvorePedido(pedido)), "10@0 20@1 30@1 20@2 21@2 40@1 11@0 20@1");
  conexao->ExecSQL(QStringLiteral("update commerpr set quarea = null"));
  {
    DialogosRoteiro d;
    d.EsperarMensagem("Confirma Exclusão?", 1);
    EXPECT_TRUE(ExcluirLinhaPedido(pedido, camisa));
  }
  EXPECT_EQ(Forma(ArvorePedido(pedido)), "11@0 20@1");
  EXPECT_EQ(Contar("select count(*) from commerpr"), 2);
}

TEST_F(PedidoBanco, CompositionInsertionOnlyUnderProducedLinesOfAnOpenRequest) {
  const int pedido = NovoPedido(0, {{11, Decimal(1)}});
  const int camisa = Linha(pedido, 11), tecido = Linha(pedido, 20, camisa);
  {
    DialogosRoteiro d;
    d.EsperarMensagem("Selecione uma mercadoria produzida", 1);
    EXPECT_FALSE(InserirComposicaoPedido(pedido, tecido, 21, Decimal(2), std::nullopt));
  }
  EXPECT_TRUE(InserirComposicaoPedido(pedido, camisa, 21, Decimal(4), 3));
  EXPECT_EQ(Texto(QStringLiteral("select niv || ':' || quapre::float8 || ':' || codetapromer || ':' || "
                                 "valcuscal::float8 from commerpr where codmersla = 21")),
            "0:4:3:1");
  conexao->ExecSQL(QStringLiteral("update pedpro set sit = 2"));
  DialogosRoteiro d;
  d.EsperarMensagem("Não pode alterar", 1);
  EXPECT_FALSE(InserirComposicaoPedido(pedido, camisa, 21, Decimal(1), std::nullopt));
}

TEST_F(PedidoBanco, ConclusionNeedsEveryRealProductionAndItsReversalReopensEditing) {
  const int pedido = NovoPedido(0, {{11, Decimal(3)}});
  {
    DialogosRoteiro d;
    d.EsperarMensagem("Produção não iniciada", 1);
    EXPECT_FALSE(ConcluirProducao(pedido));
  }
  EXPECT_TRUE(IniciarProducao(pedido));
  {
    DialogosRoteiro d;
    d.EsperarMensagem("Existem mercadorias sem produção real informada", 1);
    EXPECT_FALSE(ConcluirProducao(pedido));
  }
  conexao->ExecSQL(QStringLiteral("update commerpr set quareapro = 3 where niv = -1"));
  {
    DialogosRoteiro d;
    d.EsperarMensagem("Continuar?", 1);
    EXPECT_TRUE(ConcluirProducao(pedido));
  }
  EXPECT_EQ(SituacaoDoPedido(pedido), SituacaoPedido::Concluido);
  {
    DialogosRoteiro d;
    d.EsperarMensagem("Não pode alterar", 1).EsperarMensagem("Não pode alterar", 1).EsperarMensagem("Não pode alterar", 1);
    EXPECT_FALSE(IniciarProducao(pedido));
    EXPECT_FALSE(ExcluirLinhaPedido(pedido, Linha(pedido, 11)));
    EXPECT_FALSE(EstornarBaixaInsumo(pedido, Linha(pedido, 11)));
  }
  {
    DialogosRoteiro d;
    d.EsperarMensagem("Continuar?", 1);
    EXPECT_TRUE(EstornarConclusaoProducao(pedido));
  }
  EXPECT_EQ(SituacaoDoPedido(pedido), SituacaoPedido::Iniciado);
  EXPECT_TRUE(PedidoEditavel(pedido));
  DialogosRoteiro d;
  d.EsperarMensagem("Produção não concluída", 1);
  EXPECT_FALSE(EstornarConclusaoProducao(pedido));
}

TEST_F(PedidoBanco, AConclusionTheServerRefusesIsToldTwiceAndChangesNothing) {
  const int pedido = NovoPedido(1, {{11, Decimal(1)}});
  conexao->ExecSQL(QStringLiteral("update commerpr set quareapro = 1 where niv = -1"));
  conexao->ExecSQL(QStringLiteral(
      "create function falha_pedido() returns trigger language plpgsql as $$ begin raise exception 'pedido preso'; "
      "end $$;"));
  conexao->ExecSQL(QStringLiteral("create trigger falha_pedido before update on pedpro for each row execute function "
                                  "falha_pedido()"));
  DialogosRoteiro d;
  d.EsperarMensagem("Continuar?", 1)
      .EsperarMensagem("Não foi possível setar pedido como Baixado.||Mensagem:|", 1)
      .EsperarMensagem("Pedido não foi baixado", 1);
  EXPECT_FALSE(ConcluirProducao(pedido));
  EXPECT_EQ(SituacaoDoPedido(pedido), SituacaoPedido::Iniciado);
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(PedidoBanco, ConsumptionAndItsReversalMoveBothStocksByTheRecordedQuantity) {
  const int pedido = NovoPedido(1, {{11, Decimal(2)}});
  const int tecido = Linha(pedido, 20, Linha(pedido, 11));
  EXPECT_EQ(BaixarInsumo(pedido, tecido, 20, "4"), ResultadoBaixa::Feita);
  EXPECT_EQ(Estoque(20), "6/6");
  EXPECT_EQ(Texto(QStringLiteral("select quarea::float8 from commerpr where cod = %1").arg(tecido)), "4");
  // A consumed line is not consumed twice.
  {
    DialogosRoteiro d;
    d.EsperarMensagem("O Insumo já foi baixado", 1);
    EXPECT_EQ(BaixarInsumo(pedido, tecido, 20, "1"), ResultadoBaixa::Recusada);
  }
  conexao->ExecSQL(QStringLiteral("update iteest set estest = 100, estatu = 50 where codmer = 20"));
  {
    DialogosRoteiro d;
    d.EsperarMensagem("Confirma estorno na baixa do Insumo", 1);
    EXPECT_TRUE(EstornarBaixaInsumo(pedido, tecido));
  }
  EXPECT_EQ(Estoque(20), "104/54");
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from commerpr where cod = %1 and quarea is null").arg(tecido)), 1);
  DialogosRoteiro d;
  d.EsperarMensagem("Item não baixado", 1);
  EXPECT_FALSE(EstornarBaixaInsumo(pedido, tecido));
}

TEST_F(PedidoBanco, ConsumptionRefusalsChangeNothing) {
  const int aIniciar = NovoPedido(0, {{11, Decimal(1)}});
  const int pedido = NovoPedido(1, {{11, Decimal(1)}});
  struct Caso {
    int pedido;
    const char* quantidade;
    const char* mensagem;
    ResultadoBaixa resultado;
  };
  const Caso casos[] = {
      {pedido, "quatro", "Valor incorreto", ResultadoBaixa::ValorIncorreto},
      {pedido, "", "Valor incorreto", ResultadoBaixa::ValorIncorreto},
      {aIniciar, "1", "Produção não iniciada", ResultadoBaixa::Recusada},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    DialogosRoteiro d;
    d.EsperarMensagem(c.mensagem, 1);
    EXPECT_EQ(BaixarInsumo(c.pedido, Linha(c.pedido, 20, Linha(c.pedido, 11)), 20, c.quantidade), c.resultado);
    EXPECT_EQ(Estoque(20), "10/10");
    EXPECT_EQ(Contar("select count(*) from commerpr where quarea is not null"), 0);
  }
}

TEST_F(PedidoBanco, ConsumingAnIntermediateTakesItFromStockInsteadOfItsInputs) {
  const int pedido = NovoPedido(1, {{10, Decimal(1)}});
  const int gola = Linha(pedido, 30, Linha(pedido, 10));
  // A failure in the consumption keeps the inputs the consumption removes.
  conexao->ExecSQL(QStringLiteral(
      "create function falha_gola() returns trigger language plpgsql as $$ begin raise exception 'disco cheio'; end $$;"));
  conexao->ExecSQL(QStringLiteral("create trigger falha_gola before update on commerpr for each row execute function "
                                  "falha_gola()"));
  {
    DialogosRoteiro d;
    d.EsperarMensagem("disco cheio", 1);
    EXPECT_EQ(BaixarInsumo(pedido, gola, 30, "1"), ResultadoBaixa::Recusada);
  }
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from commerpr where codmermas = %1 and niv <> -1").arg(gola)), 2);
  EXPECT_EQ(Estoque(30), "-");
  conexao->ExecSQL(QStringLiteral("drop trigger falha_gola on commerpr"));

  EXPECT_EQ(BaixarInsumo(pedido, gola, 30, "1"), ResultadoBaixa::Feita);
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from commerpr where codmermas = %1 and niv <> -1").arg(gola)), 0);
  EXPECT_EQ(Estoque(30), "-1/-1");
  EXPECT_EQ(Forma(ArvorePedido(pedido)), "10@0 20@1 30@1 40@1");
}

TEST_F(PedidoBanco, AnIntermediateWhoseInputsWereConsumedNeedsItsRealProduction) {
  const int pedido = NovoPedido(1, {{10, Decimal(1)}});
  const int gola = Linha(pedido, 30, Linha(pedido, 10));
  EXPECT_EQ(BaixarInsumo(pedido, Linha(pedido, 20, gola), 20, "0,5"), ResultadoBaixa::Feita);
  {
    DialogosRoteiro d;
    d.EsperarMensagem("É necessário baixar todas.", 1);
    EXPECT_EQ(BaixarInsumo(pedido, gola, 30, "1"), ResultadoBaixa::Recusada);
  }
  EXPECT_EQ(BaixarInsumo(pedido, Linha(pedido, 21, gola), 21, "3"), ResultadoBaixa::Feita);
  {
    DialogosRoteiro d;
    d.EsperarMensagem("A quantidade realmente produzida não foi informada", 1);
    EXPECT_EQ(BaixarInsumo(pedido, gola, 30, "1"), ResultadoBaixa::Recusada);
  }
  EXPECT_EQ(Estoque(20), "9.5/9.5");
  EXPECT_EQ(Estoque(21), "-3/-3");
  ASSERT_TRUE(PodeInformarProducao(gola));
  EXPECT_TRUE(InformarProducao(gola, "1", "1"));
  EXPECT_EQ(Estoque(30), "1/1");
  EXPECT_EQ(BaixarInsumo(pedido, gola, 30, "1"), ResultadoBaixa::Feita);
  EXPECT_EQ(Estoque(30), "0/0");
  DialogosRoteiro d;
  d.EsperarMensagem("para itens ja utilizados", 1);
  EXPECT_FALSE(PodeInformarProducao(gola));
}

TEST_F(PedidoBanco, ProductionEntryMovesTheStockByTheDifferenceOfTheRealProduction) {
  const int pedido = NovoPedido(1, {{11, Decimal(12)}});
  const int camisa = Linha(pedido, 11);
  {
    DialogosRoteiro d;
    d.EsperarMensagem("Existem composições que não foram baixadas", 1);
    EXPECT_FALSE(PodeInformarProducao(camisa));
  }
  {
    DialogosRoteiro d;
    d.EsperarMensagem("Item sem composição", 1);
    EXPECT_FALSE(PodeInformarProducao(Linha(pedido, 20, camisa)));
  }
  EXPECT_EQ(BaixarInsumo(pedido, Linha(pedido, 20, camisa), 20, "3"), ResultadoBaixa::Feita);
  ASSERT_TRUE(PodeInformarProducao(camisa));
  const struct {
    const char *prevista, *real, *estoque, *gravado;
  } passos[] = {
      {"12", "10", "10/10", "12/10"},
      {"12", "12", "12/12", "12/12"},
      {"", "", "0/0", "-/-"},   // "Estornar" empties both
  };
  for (const auto& p : passos) {
    SCOPED_TRACE(p.real);
    EXPECT_TRUE(InformarProducao(camisa, p.prevista, p.real));
    EXPECT_EQ(Estoque(11), p.estoque);
    EXPECT_EQ(Texto(QStringLiteral("select coalesce(quaprepro::float8::text, '-') || '/' || "
                                   "coalesce(quareapro::float8::text, '-') from commerpr where cod = %1")
                        .arg(camisa)),
              p.gravado);
  }
  DialogosRoteiro d;
  d.EsperarMensagem("Valor incorreto", 1);
  EXPECT_FALSE(InformarProducao(camisa, "12", "doze"));
  EXPECT_EQ(Estoque(11), "0/0");
}

}  // namespace
