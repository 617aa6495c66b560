#pragma once
// The order in which the grids bound to a data set show its visible fields:
// the fields named first, in the order given (any case), then the others in
// field order.  A calculated field sits after the table's columns in the
// data set; this puts it where its grid wants it, before or after opening.
#include <QStringList>

class TDataSet;

void OrdenarColunasConjunto(TDataSet& conjunto, const QStringList& campos);

// The visible field names in the order the data set's grids show them.
QStringList OrdemColunasConjunto(const TDataSet& conjunto, QStringList visiveis);
