#pragma once
// The item road of a purchase return (`DevCom` with its items `IteDevCo`),
// without widgets.  An item leaves both stocks (estimated and actual) of
// the current location the moment it is entered; deleting it, or the whole
// return, puts its stored quantity back.  `ValLiq` is the running sum of
// quantity times unit value.  Each operation is one transaction, stock
// included, that locks the return and checks its guards again; any failure
// shows its message once the transaction has rolled back and keeps nothing.
#include <QString>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

struct ItemDevolucaoCompra {
  int CodMer = 0;
  Decimal Qua, Val;
};

// The guard of a return as it stands: blocked (`Blo` 1) or linked to a sale
// (`CodPedSai` above 0).  The text a person is told, or nothing.
struct GuardaDevolucao {
  QString titulo, texto;
};
std::optional<GuardaDevolucao> GuardaDaDevolucao(int blo, int codPedSai);
// Read from the database; a return that does not exist has no guard.
std::optional<GuardaDevolucao> GuardaDevolucaoGravada(int codDevCom);

// A pass of the item dialog; the codes of the new items, in order, or
// nothing when the pass failed.
std::vector<int> InserirItensDevolucao(int codDevCom, const std::vector<ItemDevolucaoCompra>& itens);

// Deletes one item, its quantity back in both stocks.  "Erro nos dados"
// when it is missing.
bool ExcluirItemDevolucao(int codDevCom, int codItem);

// Deletes the items codItens (each one's own quantity back in stock) and the
// header, all in one transaction.  "Item não encontrado" when one is
// missing; a return holding items the list lacks (entered elsewhere since it
// was shown) is refused too, so no item is left without its header.
bool ExcluirDevolucao(int codDevCom, const std::vector<int>& codItens);

// "Desbloquear": Blo back to 0.
void DesbloquearDevolucao(int codDevCom);
