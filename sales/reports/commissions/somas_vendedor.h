#pragma once
// The seller totals grid of the commission forms: one row per seller code,
// in the order the list first shows it, with the sale, commission and cost
// sums, then "Total" (no rows for an empty list).
#include <QList>

#include "sales/reports/commissions/lista_comissao.h"

class QTableWidget;

// larguraVenda: the sale column's printed width.  semVendedorComoZero: a row
// without seller is coded "000" (else the code stays empty).
void PreencherSomasVendedor(QTableWidget& sg, const QList<LinhaComissao>& linhas, int larguraVenda,
                            bool semVendedorComoZero);
