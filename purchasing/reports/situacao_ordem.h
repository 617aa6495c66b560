#pragma once
// Which purchase orders the orders report prints and the balances it shows
// for each: an order is pending while one of its items still waits for
// goods and is not closed, completed once an item was served or closed;
// the quantities are compared as whole numbers, as they are counted.
#include <vector>

#include "foundation/decimal.h"

struct ItemOrdemCompra {
  Decimal quaPed, quaEnt, val;
  int ordEnc = 0;   // 1: closed, nothing more expected
};

struct SituacaoOrdemCompra {
  bool pendente = false;
  bool efetivada = false;
  long long recebido = 0;   // the whole units received, all items
};

SituacaoOrdemCompra ClassificarOrdemCompra(const std::vector<ItemOrdemCompra>& itens);

// The situation boxes of the report ("Pendentes" with "Apenas Parciais",
// "Efetivados"); an order without items is never printed.
struct SelecaoOrdemCompra {
  bool pendentes = true, apenasParciais = false, efetivados = true;
};
bool OrdemCompraSelecionada(const std::vector<ItemOrdemCompra>& itens, const SelecaoOrdemCompra& selecao);

// What an order asked for, received and still waits for, in quantity and
// value; a closed item or one served beyond its order waits for nothing.
struct SaldosOrdemCompra {
  Decimal quaPed, valPed, quaEnt, valEnt, quaPen, valPen;
};
SaldosOrdemCompra CalcularSaldosOrdemCompra(const std::vector<ItemOrdemCompra>& itens);

// The quantity the items grid shows: ordered, pending (as the balances
// count it) or received.
enum class QuantidadeOrdemCompra { Pedida, Pendente, Atendida };
Decimal QuantidadeItemOrdemCompra(const ItemOrdemCompra& item, QuantidadeOrdemCompra qual);
