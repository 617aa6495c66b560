#pragma once
// The printout shared by the stock documents (stock differences, material
// requisitions): the items pivoted by size into the work grid, one item
// band per reference, colour and unit value, then pNiv2 and the totals.
#include <QString>
#include <functional>
#include <vector>

#include "foundation/decimal.h"

class QTableWidget;
class QTimer;
class tRelSof1;

// One row per reference, colour and unit value of the item grid, or per
// reference and unit value when the installation groups colours
// (ImpPedSaiAgrPad); sizes from column 30 on.  With the rows' whole unit
// values (valoresInteiros) a line's total multiplies them, as the document's
// own line totals do; without, the values as the grid shows them.
void MontarGradeDocumentoEstoque(const QTableWidget* itens, QTableWidget* trabalho,
                                 const std::vector<Decimal>& valoresInteiros = {});

// The item bands (pNiv1) of the work grid, pNiv2, and pFinRel with the
// totals row's quantity (TOTQUA) and value (VALLIQ).
void ImprimirBandasDocumentoEstoque(tRelSof1& motor, const QTableWidget* trabalho, const QTableWidget* totais);

// Runs the report on the layout arquivo: with visualizar the routine first
// and then the report form modally, otherwise printed at once.  The form's
// timer stays off meanwhile.  imprimir fills the report (run again for
// copies and from the preview).
void ExecutarRelatorioEstoque(QTimer* relogio, const QString& arquivo, bool visualizar,
                              const std::function<void(tRelSof1&)>& imprimir);
