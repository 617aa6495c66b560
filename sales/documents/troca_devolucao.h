#pragma once
// The item road of an exchange or return (`TroDev` with its items
// `IteTroDe`), without widgets.  A returned item is back in stock, actual
// and estimated, from the moment it is entered; removing it, or deleting
// the document, takes its stored quantity out again.  The header's `ValLiq`
// is the running sum of quantity times unit value: the customer's credit.
// Each operation is one transaction, stock included; any failure shows its
// message (a stock failure its own) and keeps nothing.
#include <vector>

#include "foundation/decimal.h"

struct ItemTrocaDevolucao {
  int CodMer = 0;
  Decimal Qua, Val, ValCus;
};

// The document is linked to a sale (`CodPedSai` above 0), read from the
// database; nothing here may change it then.
bool TrocaDevolucaoVinculada(int codTroca);

// A pass of the item dialog; the codes of the new items, in order, or
// nothing when the pass failed or the exchange, locked, was linked to a sale
// meanwhile ("Já possui vínculo com vendas", told after the rollback).
std::vector<int> InserirItensTrocaDevolucao(int codTroca, const std::vector<ItemTrocaDevolucao>& itens);

// Deletes one item, logged ("IteTroDe", "Exclusão").  "Erro nos dados" when
// it is missing.
bool ExcluirItemTrocaDevolucao(int codTroca, int codItem);

// Deletes the items codItens (each one's own quantity out of stock) and then
// the header.  "Item não encontrado" when one is missing.
bool ExcluirTrocaDevolucao(int codTroca, const std::vector<int>& codItens);
