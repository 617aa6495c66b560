#pragma once
// Restaurant tables: an open table (or card) is a sale of `PedSai` whose
// `NumMes` holds the number and whose `MesAbe` is 1.  Orders add items to
// it and take them out of stock at once; receiving it makes its receivable
// and receives it in cash, cheques, card and term, and closes the table.
// These procedures have no widgets; they show their own refusals.
#include <QDate>
#include <QList>
#include <QString>

#include "foundation/decimal.h"

// The table number as it is kept: without blanks.
QString NumeroMesa(const QString& texto);

// The open sale of the table, or 0.
long long VendaAbertaDaMesa(const QString& numero);

struct ItemMesa {
  QString codMer;
  Decimal quantidade;
  Decimal valor;
};

// One transaction: the table's open sale (or, when none is open and abrir,
// a new one: customer 1, stock posted, today), each item, the sale's gross
// and net values and both stocks of each product.  False after the message
// ("Mesa não foi encontrada", a stock failure, a database error); then
// nothing is kept.
bool LancarPedidoMesa(const QString& numero, bool abrir, const QList<ItemMesa>& itens);

// What the cashier typed and what the form shows from it.
struct PagamentoMesa {
  Decimal total, dinheiro, cheques, cartao;
  Decimal Prazo() const;   // what cash, cheques and card leave open, not below 0
  Decimal Troco() const;   // what they pay beyond the total
};

struct ChequeMesa {
  QString codBan, age, numCon, ch, emi;
  Decimal vlr;
  QDate datPre;
};

struct ParcelaMesa {
  QDate vencimento;
  Decimal valor;
};

// Receives the table's sale: its receivable is made first (kept when the
// receipt then fails; receiving again uses it); then, in one transaction,
// the change comes off the cash (else off the cheques), the cash and the
// cheques are received, card and term become open instalments of the same
// receivable in place of what is left, the cheques are written and linked,
// and the table is closed.  False after the message; the transaction is
// then rolled back whole.
bool ReceberMesa(long long venda, PagamentoMesa pagamento, const QList<ChequeMesa>& cheques,
                 const QList<ParcelaMesa>& parcelas);

// Starts the installation's counter-sale program (\ini\config.ini [geral]
// ProgramaVendaBalcao: a path, or a bare name found in the working folder
// or on the search path).  A program that is missing or does not start is
// not reported.
void IniciarProgramaVendaBalcao();
