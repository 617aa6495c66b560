#pragma once
// The item dialog's quantity grid filled as the user fills it: one column
// per (variant code, quantity) and the unit value typed.
#include <QString>
#include <QTableWidget>

#include "sales/order/itementry/movinspro.h"

// Colunas: any list of std::pair<int, QString>.
template <typename Colunas>
void DigitarColunasItens(TmovInsPro& d, const Colunas& colunas, const QString& valor) {
  if (d.sgQua->rowCount() < 3) d.sgQua->setRowCount(3);
  d.sgQua->setColumnCount(int(colunas.size()));
  for (int c = 0; c < int(colunas.size()); ++c) {
    d.sgQua->setItem(0, c, new QTableWidgetItem(QString::number(colunas[c].first)));
    d.sgQua->setItem(2, c, new QTableWidgetItem(colunas[c].second));
  }
  d.eVal->setText(valor);
}
