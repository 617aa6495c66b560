#pragma once
// A commission amount as the commission forms show and print it: thousands
// separators, two decimals, right-aligned in `largura` characters.
#include <QString>

#include "foundation/decimal.h"

QString TextoValorComissao(const Decimal& v, int largura);
