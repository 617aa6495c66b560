// Handing the stock out to customer orders: a whole colour at a time, the
// first order served first, whole pieces.
#include "sales/reports/alocacao_pedido.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

Decimal D(const char* t) { return *Decimal::Ler(QString::fromLatin1(t)); }

ItemAlocacao Item(int codMer, const char* cor, const char* pedido, const char* entregue = "0", const char* val = "10") {
  return {codMer, QString::fromLatin1(cor), D(val), D(pedido), D(entregue)};
}

// "product=pending ..." of the lines served.
QString Entregas(const ResultadoAlocacao& r) {
  QStringList l;
  for (const EntregaAlocacao& e : r.entregas) l << QStringLiteral("%1=%2").arg(e.codMer).arg(e.pendente.TextoSimples());
  return l.join(u' ');
}

EstoqueAlocacao Estoque(QMap<int, int> saldos) {
  return EstoqueAlocacao([saldos](int codMer) { return Decimal(saldos.value(codMer)); });
}

TEST(AlocacaoPedido, CasosDeUmPedido) {
  struct Caso {
    const char* nome;
    std::vector<ItemAlocacao> itens;
    bool todos;
    const char* entregas;
    const char* valor;
    const char* pendente;
  };
  const QMap<int, int> saldos{{1, 5}, {2, 5}, {3, 1}, {4, 5}};
  const Caso casos[] = {
      {"tudo em estoque", {Item(1, "AZ", "2"), Item(2, "AZ", "3")}, false, "1=2 2=3", "50", "5"},
      {"um tamanho sem estoque tira a cor toda, nao a outra",
       {Item(1, "AZ", "2"), Item(3, "AZ", "2"), Item(4, "VM", "1")}, false, "4=1", "10", "5"},
      {"todos lista tudo", {Item(1, "AZ", "2"), Item(3, "AZ", "2")}, true, "1=2 3=2", "40", "4"},
      {"item entregue nao bloqueia a cor", {Item(3, "AZ", "4", "4"), Item(1, "AZ", "2")}, false, "1=2", "20", "2"},
      {"entregue a mais nao fica pendente", {Item(1, "AZ", "2", "3")}, false, "", "0", "0"},
      {"meias pecas vao ao par", {Item(1, "AZ", "2,5"), Item(2, "VM", "3,5", "0,5")}, false, "1=2 2=4", "60", "6"},
  };
  for (const Caso& c : casos) {
    EstoqueAlocacao estoque = Estoque(saldos);
    const ResultadoAlocacao r = AlocarPedido(c.itens, estoque, c.todos);
    EXPECT_EQ(Entregas(r), QString::fromLatin1(c.entregas)) << c.nome;
    EXPECT_EQ(r.valorEntregavel, D(c.valor)) << c.nome;
    EXPECT_EQ(r.pendente, D(c.pendente)) << c.nome;
  }
}

// The first order takes the stock; the second sees the rest and loses the
// colour; under "Todos" the stock goes below zero.
TEST(AlocacaoPedido, PrimeiroPedidoLevaOEstoque) {
  for (const bool todos : {false, true}) {
    EstoqueAlocacao estoque = Estoque({{1, 3}});
    const ResultadoAlocacao primeiro = AlocarPedido({Item(1, "AZ", "2")}, estoque, todos);
    estoque.Retirar(primeiro.entregas);
    const ResultadoAlocacao segundo = AlocarPedido({Item(1, "AZ", "2")}, estoque, todos);
    estoque.Retirar(segundo.entregas);
    EXPECT_EQ(Entregas(primeiro), QStringLiteral("1=2"));
    EXPECT_EQ(Entregas(segundo), todos ? QStringLiteral("1=2") : QString());
    EXPECT_EQ(estoque.Disponivel(1), todos ? Decimal(-1) : Decimal(1));
  }
}

// An order the report leaves out takes nothing: its lines are never
// taken off, so the next order finds the stock whole.
TEST(AlocacaoPedido, PedidoDeixadoDeForaNaoReserva) {
  EstoqueAlocacao estoque = Estoque({{1, 2}});
  const ResultadoAlocacao fora = AlocarPedido({Item(1, "AZ", "2", "0", "1")}, estoque, false);
  ASSERT_TRUE(PedidoForaDaAlocacao(fora, false, D("100")));
  const ResultadoAlocacao seguinte = AlocarPedido({Item(1, "AZ", "2")}, estoque, false);
  EXPECT_EQ(Entregas(seguinte), QStringLiteral("1=2"));
}

TEST(AlocacaoPedido, ApenasParciaisEValorMinimo) {
  struct Caso {
    const char* nome;
    const char* pedido;
    const char* entregue;
    bool apenasParciais;
    const char* minimo;
    bool fora;
  };
  const Caso casos[] = {
      {"nada entregue sai com apenas parciais", "4", "0", true, "0", true},
      {"parcialmente entregue fica", "4", "1", true, "0", false},
      {"totalmente entregue fica", "4", "4", true, "0", false},
      {"nada entregue fica sem apenas parciais", "4", "0", false, "0", false},
      {"valor entregavel abaixo do minimo sai", "4", "0", false, "40,01", true},
      {"valor entregavel igual ao minimo fica", "4", "0", false, "40", false},
  };
  for (const Caso& c : casos) {
    EstoqueAlocacao estoque = Estoque({{1, 10}});
    const ResultadoAlocacao r = AlocarPedido({Item(1, "AZ", c.pedido, c.entregue)}, estoque, false);
    EXPECT_EQ(PedidoForaDaAlocacao(r, c.apenasParciais, D(c.minimo)), c.fora) << c.nome;
  }
}

}  // namespace
