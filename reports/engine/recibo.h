#pragma once
// The end of a text run on a receipt printer: after the text has gone to the
// printer, a "." and the paper cut are sent to the same destination.
#include <QString>

void EntregarImpressoraRecibo(const QString& destino);
