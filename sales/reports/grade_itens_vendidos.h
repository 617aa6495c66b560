#pragma once
// The item list of the items-sold and order-book reports and its size grid:
// one list row per document item (product code, reference, description,
// quantity, unit value, line value, colour and size), folded into one print
// row per reference, colour and unit value with one quantity column per
// size.  Numbers in the cells are plain decimal texts in the session's
// notation, as the size-grid routine reads them.
#include <QHash>
#include <QList>
#include <QString>

#include "business/grade_celulas.h"
#include "foundation/decimal.h"

// Columns of the list and, at the same places, of the print grid.
constexpr int kCodIteVen = 0, kRefIteVen = 1, kMerIteVen = 2, kQuaIteVen = 3, kValIteVen = 5, kValComIteVen = 6,
              kCorIteVen = 7, kTamIteVen = 8, kNomeCorIteVen = 9, kTamanhosIteVen = 15;

// An empty list with its column titles.
CopiaGrade ListaItensVendidos();
// A new row of the list, every column present.
QStringList LinhaItensVendidos();
// A value as a list cell: plain decimal text without trailing zeros.
QString TextoItensVendidos(const Decimal& valor);

// The print grid: rows of one reference, colour and unit value (compared
// with two decimals) add up, each size of table tamanho a column from
// kTamanhosIteVen on; sizes nobody has go.
CopiaGrade GradeItensVendidos(const CopiaGrade& lista);

// The colour names of table PadMer by code.
QHash<QString, QString> CoresItensVendidos();

// Rows sorted by the key columns (ordem 0 ascending, 1 descending) as a
// string grid sorts them.
void OrdenarItensVendidos(CopiaGrade& grade, const QList<int>& colunas, int ordem);
