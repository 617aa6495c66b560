#include "production/orders/requests/colunas_grade.h"

#include <QHeaderView>
#include <QTableWidget>

void PrepararColunasGrade(QTableWidget* grade, int total, const std::vector<ColunaVisivel>& visiveis, int margem) {
  grade->setColumnCount(total);
  grade->verticalHeader()->setVisible(false);
  grade->setSelectionBehavior(QAbstractItemView::SelectRows);
  grade->setSelectionMode(QAbstractItemView::SingleSelection);
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const int m = grade->fontMetrics().horizontalAdvance(u'M');
  for (int c = 0; c < total; ++c) {
    grade->setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    grade->setColumnHidden(c, true);
  }
  for (const ColunaVisivel& v : visiveis) {
    grade->horizontalHeaderItem(v.coluna)->setText(QString::fromUtf8(v.titulo));
    if (v.letras <= 0) continue;
    grade->setColumnHidden(v.coluna, false);
    grade->setColumnWidth(v.coluna, v.letras * m + margem);
  }
}
