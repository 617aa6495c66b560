#pragma once
// The sales report's "Resumo por Forma de Pagamento": how the listed sales
// were received, in nine buckets (cash or credit by account, money, cheque
// and card, and unpaid), read by one grouped statement over the sales'
// receivables, instalments, cheques and bank entries whatever the number of
// sales.
#include <QList>
#include <QStringList>
#include <vector>

#include "foundation/decimal.h"

// The buckets' captions, in the order the summary lists them.
const QStringList& FormasPagamentoVenda();

// The nine totals of the sales (codes in list order: a cheque linked to
// several of them counts once, for the first).
std::vector<Decimal> SomarFormasPagamento(const QList<int>& vendas);
