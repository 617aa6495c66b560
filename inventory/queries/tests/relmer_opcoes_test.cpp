// test-label: unit
// The products report's option checks in their order, and the stock
// multiplier read from the supplier's description.
#include <gtest/gtest.h>

#include "inventory/queries/relmer_opcoes.h"

namespace {

TEST(RelMerOpcoes, ConflictsRefuseOrCorrectInTheirOrder) {
  using C = ConsignadoRelMer;
  using T = TipoRelMer;
  const struct {
    const char* caso;
    OpcoesRelMer opcoes;
    bool recusada;
    std::vector<const char*> trechos;   // the messages, in order
  } casos[] = {
      {"period and consignment, before anything else",
       {.periodo = true, .consignado = C::Somar, .tipo = T::TotalGeral, .estCatPorRef = true, .visVal = true,
        .visLocDep = true},
       true, {"consignado e a opção por periodo"}},
      {"period alone", {.periodo = true}, false, {}},
      {"total with categories per reference: unchecked, the run goes on",
       {.tipo = T::TotalGeral, .estCatPorRef = true}, false, {"desmarcar a opção Estoque das Categorias"}},
      {"production: the three together", {.producao = true, .visEst = true, .visVal = true, .visLocDep = true}, true,
       {"Os tres ao mesmo tempo"}},
      {"production: place and stock", {.producao = true, .visLocDep = true}, true, {"Local do depósito ou Estoque"}},
      {"production: values and stock", {.producao = true, .visVal = true}, true, {"Valores ou Estoque"}},
      {"production: stock in detail", {.tipo = T::Detalhado, .producao = true}, true, {"tipo detalhado"}},
      {"production: summary with stock", {.tipo = T::Resumido, .producao = true}, false, {}},
      {"place and values in every mode", {.visVal = true, .visLocDep = true}, true, {"Local de Estoque ou os Valores"}},
      {"a warning and then a refusal",
       {.tipo = T::TotalGeral, .estCatPorRef = true, .visVal = true, .visLocDep = true}, true,
       {"desmarcar a opção", "Local de Estoque ou os Valores"}},
  };
  for (const auto& c : casos) {
    OpcoesRelMer o = c.opcoes;
    const ConferenciaOpcoesRelMer r = ConferirOpcoesRelMer(o);
    EXPECT_EQ(r.recusada, c.recusada) << c.caso;
    ASSERT_EQ(r.mensagens.size(), c.trechos.size()) << c.caso;
    for (size_t i = 0; i < c.trechos.size(); ++i)
      EXPECT_TRUE(r.mensagens[i].texto.contains(QString::fromUtf8(c.trechos[i]))) << c.caso;
    if (c.opcoes.estCatPorRef && c.opcoes.tipo == T::TotalGeral && !c.opcoes.periodo) EXPECT_FALSE(o.estCatPorRef) << c.caso;
  }
}

TEST(RelMerOpcoes, NoStockSituationMeansAllThree) {
  OpcoesRelMer nenhuma;
  ConferirOpcoesRelMer(nenhuma);
  EXPECT_TRUE(nenhuma.positivos && nenhuma.negativos && nenhuma.zerados);
  OpcoesRelMer negativos{.negativos = true};
  ConferirOpcoesRelMer(negativos);
  EXPECT_TRUE(negativos.negativos);
  EXPECT_FALSE(negativos.positivos || negativos.zerados);
}

TEST(RelMerOpcoes, GramsMultiplierFromTheSupplierDescription) {
  const struct {
    const char* desFor;
    const char* multiplicador;
  } casos[] = {
      {"500GR", "500"},      {"500gr", "500"},         {"0.5GR", "0,5"},   {"1.250 GR", "1,25"},
      {"PACOTE 500GR", "0"}, {"", "1"},                {"CAIXA", "1"},     {"2GR 3FT", "0"},
      {"3FT 2GR", "3"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(MultiplicadorGramas(QString::fromUtf8(c.desFor)), *Decimal::Ler(QString::fromUtf8(c.multiplicador)))
        << c.desFor;
}

}  // namespace
