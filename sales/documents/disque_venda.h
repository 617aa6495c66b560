#pragma once
// Phone sales: a customer's open sale (receivable not made, no fiscal
// document) takes the items confirmed on each call and leaves the stock at
// once; later it is received or its coupon asked for.  No widgets here;
// the procedures show their own refusals.
#include <QString>
#include <vector>

#include "foundation/decimal.h"

struct NovoItemDisque {
  int cod = 0;   // product
  QString mer, uni;
  Decimal qua, val;
  Decimal Total() const { return qua * val; }
};

// Adds item to the list: a product has one entry per unit value (values
// within 0.01 of each other are one), whose quantity grows.
void AcrescentarNovoItem(std::vector<NovoItemDisque>& itens, const NovoItemDisque& item);

// Posts the sale's stock flag in a transaction of its own; false after
// "Erro ao baixar estoque" with the shared error text.
bool PostarEstoqueDisque(int venda);

// One transaction: the current sale (venda > 0) or a new one for the
// customer, marked as an ordinary sale with its stock posted and no
// receivable, each item with the sale's values, both stocks and the
// product's automatic returns.  False after the message; nothing kept.
bool LancarDisqueVenda(int cliente, int venda, const std::vector<NovoItemDisque>& itens);

// "Receber": the stock posted, then the receivable; its code (empty after
// the message).
QString ReceberDisqueVenda(int venda);

// "Cupom": false after the refusal ("Venda não encontrada", "Cupom já
// gerado para essa venda", or the stock posting); true once the stock is
// posted and the coupon may be asked for.
bool PrepararCupomDisque(int venda);
