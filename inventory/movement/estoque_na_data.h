#pragma once
// The stock of products at the end of a past day: the current estimated
// stock at the location minus the net movement of the documents dated from
// the next day to today (the clock's).  Any number of products in one
// statement; a product without a stock row counts from 0.
#include <QDate>
#include <map>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

struct FiltroMovimento;

// By product code: every code asked for is in the answer.
std::map<int, Decimal> EstoqueNaData(const QDate& dia, const std::vector<int>& produtos,
                                     std::optional<int> codEst = std::nullopt);
// The products the filter's product conditions choose (section,
// sub-section, brand, references, codes); its period is ignored.
std::map<int, Decimal> EstoqueNaData(const QDate& dia, const FiltroMovimento& filtro);
