#pragma once
// Stock posting.  Stock is kept per location and product in `IteEst`: the
// estimated stock `EstEst`, the operational one, moves at once when a
// document item is added or removed; the actual stock `EstAtu` moves only
// where a document says so.  The location is always CodEstoqueAtual.  Every
// stock move joins the caller's transaction.
#include <QString>

#include "foundation/decimal.h"

// Adds Quantidade to (or, Subtrair, takes it from) the product's stock row:
// EstEst when MoverEstimado, EstAtu when MoverAtual.  A product without a
// row at the location gets one that starts from zero and then takes the
// movement.  Neither flag: nothing is written.  A failure undoes its own
// work only (the caller's transaction stays usable), leaves its text in
// UltimaMensagemErro and answers false; it shows nothing: the caller tells
// it (under TituloFalhaEstoqueItem) once its transaction has closed, so no
// row stays locked while the message waits.
bool BaixarEstoqueItem(const QString& CodMer, bool Subtrair, const Decimal& Quantidade, bool MoverEstimado,
                       bool MoverAtual);
extern const QString TituloFalhaEstoqueItem;

// The stock rows' pair (location, product) made unique, so two first
// movements of a product at two workstations can never create two rows.
// The start-up's upkeep creates it once no pair is doubled.
inline constexpr char SqlIndiceEstoqueUnico[] =
    "create unique index if not exists iteest_local_produto on iteest (codest, codmer)";

// The failure BaixarEstoqueItem left in UltimaMensagemErro raised as a
// refusal told after the rollback (RecusaSobBloqueio), for callers that
// unwind to their transaction's end.
[[noreturn]] void RecusarFalhaEstoqueItem();

// Marks the sale (Saida, `PedSai`) or the purchase (`PedEnt`) as posted
// (`bai` 1) or, Estorno, as not posted (0), locally or through the database
// manager.  No item stock moves here.  The flag is written even when it
// already holds that value: the callers check `bai`.
bool BaixarEstoque(bool Saida, bool Estorno, int CodPed);

// Automatic returns (`DevAut`): selling CodMer brings `qua` units of each of
// its return products back into both stocks per unit sold (quantity sold x
// `qua`, four decimals: half a unit per unit sold is a real return), one
// `IteTroDe` row (CodTroDev -1) each.  Reversing takes those rows of the sale item back
// out of stock and deletes them, so it may run twice.  With
// UsarDevolucaoAutomatica off both succeed without touching any table.
// A failure answers false with its text in UltimaMensagemErro, for the
// caller to show once its transaction has closed; a conflict between
// workstations is raised on, the whole transaction being the caller's to
// run again.
bool GerarDevolucaoAutomatica(int CodMer, int CodItePedSai, const Decimal& Quantidade);
bool EstornarDevolucaoAutomatica(int CodItePedSai);
// The stock rows of the products a sale moves and of those their automatic
// returns bring back (with UsarDevolucaoAutomatica on), locked in product
// order.
void BloquearEstoqueComDevolucoes(QList<int> produtos);

// Returns sold items: Itens and Quantidades are "|"-separated lists taken in
// pairs (the `ItePedSa.Cod` and the quantity returned).  Each pair puts the
// quantity back into both stocks, writes a `Dev` row and its `IteDev`,
// lowers the item (deleted below 0.01) and the order's totals.  One
// transaction for all pairs; refused in database-manager mode.  A failed
// pair answers false with its text in UltimaMensagemErro (shown by the
// caller: the transaction is closed by then).
bool DevolverItemVenda(const QString& TipMov, const QString& Itens, const QString& Quantidades, const QString& Data);

// Called by the posting forms with the comma-separated codes of the products
// a posting moved.  Nothing listens yet.
void NotificarMercadoriasMovimentadas(const QString& Codigos);
