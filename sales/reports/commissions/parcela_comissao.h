#pragma once
// One instalment of a commission's payable (`ParPag`, open), shared by the
// commission settlements.
#include <QDate>

#include "foundation/decimal.h"

// numero is written on three digits ("001").
void InserirParcelaComissao(long long pagar, int numero, const QDate& vencimento, const Decimal& valor);
