#pragma once
// Which pending items of the customer orders the stock can serve.  The
// orders are walked in the report's order; each order's items come by
// reference and colour, and the items of one colour (a run) are served all
// together or not at all: one size short of stock leaves the whole colour
// out, the other colours stay.  What an order is given is taken off the
// stock before the next order is looked at.
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

#include "foundation/decimal.h"

struct ItemAlocacao {
  int codMer = 0;
  QString codPad;   // the colour: a change of colour ends the run
  Decimal val;      // unit value
  Decimal quaPed, quaEnt;
};

struct EntregaAlocacao {
  int codMer = 0;
  Decimal pendente;
};

struct ResultadoAlocacao {
  Decimal pedido, entregue, pendente;    // whole quantities
  Decimal valorEntregavel;
  std::vector<EntregaAlocacao> entregas; // the lines the stock serves, in item order
};

// The stock still available to the run, per product: a product's first
// look reads its estimated stock (ler), later looks see what orders left.
class EstoqueAlocacao {
public:
  explicit EstoqueAlocacao(std::function<Decimal(int codMer)> ler) : ler_(std::move(ler)) {}
  void Limpar() { disponivel_.clear(); }
  Decimal Disponivel(int codMer);
  // Takes the lines off the stock (it may go below zero).
  void Retirar(const std::vector<EntregaAlocacao>& entregas);

private:
  std::function<Decimal(int)> ler_;
  QHash<int, Decimal> disponivel_;
};

// A quantity in whole pieces, halves to the even one.
Decimal QuantidadeInteiraPedido(const Decimal& quantidade);

// An order's items against the stock (nothing is taken yet); with todos
// every pending item is served whatever the stock.
ResultadoAlocacao AlocarPedido(const std::vector<ItemAlocacao>& itens, EstoqueAlocacao& estoque, bool todos);

// Whether the report leaves the order out: with apenasParciais an order of
// which nothing was delivered yet (and something was ordered); any order
// whose deliverable value stays below valorMinimo.
bool PedidoForaDaAlocacao(const ResultadoAlocacao& r, bool apenasParciais, const Decimal& valorMinimo);
