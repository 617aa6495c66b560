// test-label: unit
// Which purchase orders the orders report prints, and their balances:
// pending while an item waits and is not closed, completed once an item was
// served or closed, quantities compared in whole units, a closed item
// waiting for nothing.
#include <gtest/gtest.h>

#include "purchasing/reports/situacao_ordem.h"

namespace {

ItemOrdemCompra ItemSituacao(const char* pedido, const char* recebido, int encerrado = 0) {
  return {*Decimal::LerSimples(QString::fromLatin1(pedido)), *Decimal::LerSimples(QString::fromLatin1(recebido)),
          Decimal(10), encerrado};
}

TEST(SituacaoOrdemCompra, SituacaoEscolhida) {
  const SelecaoOrdemCompra pendentes{true, false, false}, parciais{true, true, false}, efetivados{false, false, true};
  const struct {
    const char* caso;
    std::vector<ItemOrdemCompra> itens;
    bool pendente, parcial, efetivada;
  } casos[] = {
      {"um item servido, outro em aberto", {ItemSituacao("10", "10"), ItemSituacao("5", "0")}, true, true, false},
      {"o único item aberto encerrado", {ItemSituacao("4", "1", 1)}, false, false, true},
      {"nada recebido", {ItemSituacao("3", "0")}, true, false, false},
      {"9,6 de 10 conta como 10 inteiros", {ItemSituacao("10", "9.6")}, false, false, true},
      {"0,4 recebido não chega a uma unidade", {ItemSituacao("10", "0.4")}, true, false, false},
      {"servido além do pedido", {ItemSituacao("2", "3")}, false, false, true},
      {"sem itens", {}, false, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(OrdemCompraSelecionada(c.itens, pendentes), c.pendente);
    EXPECT_EQ(OrdemCompraSelecionada(c.itens, parciais), c.parcial);
    EXPECT_EQ(OrdemCompraSelecionada(c.itens, efetivados), c.efetivada);
  }
}

// The pending balance leaves out the closed item and the one served beyond
// its order; values exact to the cent.
TEST(SituacaoOrdemCompra, SaldosExatos) {
  const std::vector<ItemOrdemCompra> itens{{Decimal(10), Decimal(4), *Decimal::LerSimples(u"0.1"), 0},
                                           {Decimal(4), Decimal(1), Decimal(50), 1},
                                           {Decimal(2), Decimal(3), Decimal(7), 0}};
  const SaldosOrdemCompra s = CalcularSaldosOrdemCompra(itens);
  EXPECT_EQ(s.quaPed, Decimal(16));
  EXPECT_EQ(s.valPed, Decimal(215));
  EXPECT_EQ(s.quaEnt, Decimal(8));
  EXPECT_EQ(s.valEnt, *Decimal::LerSimples(u"71.4"));
  EXPECT_EQ(s.quaPen, Decimal(6));
  EXPECT_EQ(s.valPen, *Decimal::LerSimples(u"0.6"));
  EXPECT_EQ(QuantidadeItemOrdemCompra(itens[1], QuantidadeOrdemCompra::Pendente), Decimal());
  EXPECT_EQ(QuantidadeItemOrdemCompra(itens[0], QuantidadeOrdemCompra::Pendente), Decimal(6));
  EXPECT_EQ(QuantidadeItemOrdemCompra(itens[2], QuantidadeOrdemCompra::Atendida), Decimal(3));
}

}  // namespace
