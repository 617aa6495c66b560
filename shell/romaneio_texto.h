#pragma once
// The two printouts of a delivery load ("romaneio"), in text mode on the
// current printer's raw destination.
#include <QString>

class QIODevice;

// The products of the load, grouped by reference, with subtotals.
void EscreverListaRomaneio(const QString& romaneio, QIODevice& saida);
// The orders of the load and the sheet of its delivery costs.
void EscreverAcompanhamentoRomaneio(const QString& romaneio, QIODevice& saida);
