// The sales order form: the look of the exchange grids, sized in
// characters of their own font like the item grid.
#include <QTableWidget>

#include "sales/documents/grade_troca.h"
#include "sales/order/cadpedsai.h"

// The item grid's titles ("Referência" over the reference), then the look
// every grid of returned items shares.
void tcadPedSai::FormatarGradesTroca() {
  for (int c = 0; c < sgIteTroDev->columnCount() && c < sgIte->columnCount(); ++c) {
    const QTableWidgetItem* titulo = sgIte->horizontalHeaderItem(c);
    sgIteTroDev->setHorizontalHeaderItem(c, new QTableWidgetItem(c == 3 ? QStringLiteral("Referência")
                                                                          : titulo ? titulo->text() : QString()));
  }
  FormatarGradeItensTroca(sgIteTroDev, sgTotTroDev, sgwMer);
}
