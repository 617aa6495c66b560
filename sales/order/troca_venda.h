#pragma once
// Exchanges inside a sale without the form: a customer's returned goods
// (`trodev` with its items `itetrode`) taken by a sale as a credit.  The
// sale's `CodTroDev` names the exchange, `ValDesTro` holds its value and
// lowers the net value; the exchange's `CodPedSai` names the sale.  Every
// returned product is back in stock (actual and estimated) while it is in
// the exchange.  Each operation is one transaction, stock included, and
// tells its own failure.
#include <QString>
#include <functional>
#include <vector>

#include "foundation/decimal.h"

// The sub-section rule before a load: for each returned product, the pieces
// of its sub-section in the exchange against those in the sale.  alterarTroca
// opens the exchange register on the exchange ("&Alterar a troca").  False
// when the load must stop (told).
bool ConferirSubSecoesTroca(int codVenda, int codTroca, const std::function<void(int)>& alterarTroca);

// Loads a free exchange of the sale's customer into the sale; with the
// sale's receivable an instalment "Troca" due today at minus the exchange
// value.  True when written.
bool CarregarTrocaDevolucao(int codVenda, int codTroca);

// Takes the exchange out of the sale; its "Troca" instalment goes too
// (refused when it was received).  Like the item operations below, it
// refuses a sale exported, posted or commissioned meanwhile.  ManTroDev "0" discards the exchange,
// its items leaving stock again; any other value keeps it free.
bool RemoverTrocaVenda(int codVenda, const QString& manTroDev);

struct ItemTroca {
  int CodMer = 0;
  Decimal Qua, Val, ValCus;
};

// The guard of the sale's exchange tab on the stored sale (locked with
// bloquear, inside the caller's transaction): exported and not released by
// this session, posted, or with its commission paid; the text (with a
// final point for the item operations, comPonto), empty when it may change.
QString RecusaTrocaVenda(int codVenda, bool comPonto, bool bloquear = false);

// The sale's own exchange, created when it has none (inside the items'
// transaction); its code.
int TrocaDaVenda(int codVenda);

// One confirmation of the item dialog: every item with a quantity above 0
// back in stock and in the exchange, the exchange's value raised and the
// sale's credit written.  All or nothing; the codes of the new items.
bool InserirItensTroca(int codVenda, const std::vector<ItemTroca>& itens, std::vector<int>& codigos);

// Deletes one returned item: its quantity out of stock, the exchange's and
// the sale's values lowered.
bool ExcluirItemTroca(int codVenda, int codItem);

// The sale's exchange fields and net value from its exchange, in the
// caller's transaction.
void ProcessaTroca(int codVenda);
