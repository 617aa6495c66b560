#pragma once
// Positioning a data set on a row by field values.
//
// Values and row values are compared by the key of their field: texts
// upper-cased and without accents, integer codes as 13 digits (so 7 and
// 0007 are equal).  Exact mode: the first row, from the first, whose first
// `quantidade` fields equal the values.  Prefix mode (the first field only,
// on the length of its value): from the current row, walk forward while the
// row sorts before the value and back while it sorts after, stopping on a
// row that begins with the value; this is the incremental search of a
// lookup over rows ordered by that field.  The rows are read where they
// stand (never counting them); only the row found becomes current (nothing
// found: the data set stays on its row).
#include <QString>
#include <QStringList>

class TDataSet;

bool LocalizarRegistro(TDataSet* ds, const QStringList& campos, int quantidade, bool exato,
                       const QStringList& valores);
