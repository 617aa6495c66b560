#pragma once
// The sales order's lookup filter for expenses: the expense field
// `coddesadi` offers only products of the expense sections (kind 11) of the
// start-up list, with their section shown.
#include <QStringList>

#include "business/secoes.h"

// "coddesadi=codSecMer=4 or codSecMer=9" (each code once, in list order;
// the list's first free place ends it) and "coddesadi.campos=codsecmer".
QStringList FiltroDespesasVenda(const ListaSecoes& secoes);
