#pragma once
// The cut list of the deboning station, \Ini\Desossa.ini: a section per
// piece, named by the piece's reference, whose key "CodBar" lists the
// references of its cuts separated by ","; section "DEFAULT" holds the
// list of every piece without a list of its own.
#include <QList>
#include <QString>

// Writes the usual list into "DEFAULT" when it has none.
void GravarCortesPadrao();
bool ExisteListaCortes();
// The codes of the cuts of the piece of that reference, in list order;
// references of no product are skipped.
QList<int> CortesDaPeca(const QString& referencia);
