// The sales order form: the look of the exchange grids, sized in
// characters of their own font like the item grid.
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <utility>

#include "foundation/sessao/sessao.h"
#include "sales/order/cadpedsai.h"

namespace {
bool ColunaTrocaOculta(int coluna, bool cor, bool tamanho) {
  if (coluna <= 2 || (coluna >= 9 && coluna <= 14)) return true;
  if (coluna == 16 || coluna == 17) return !cor;
  if (coluna == 15) return !tamanho;
  return false;
}
}  // namespace

// The item grid's titles ("Referência" over the reference); with colours
// a small regular type; widths of 'M' times the characters of each column
// plus 4; the colour and size columns only where the company uses them.
// The totals row takes the same font and columns.
void tcadPedSai::FormatarGradesTroca() {
  const tRegCliCad& modulos = RegCli.Cadastro[EmpresaAtual];
  if (modulos.CadMer_Padrao) {
    QFont fonte = sgIteTroDev->font();
    fonte.setPointSize(8);
    fonte.setBold(false);
    fonte.setItalic(false);
    sgIteTroDev->setFont(fonte);
  }
  const QFontMetrics medidas(sgIteTroDev->font());
  sgIteTroDev->verticalHeader()->setDefaultSectionSize(medidas.boundingRect(QStringLiteral("Mç")).height() + 4);
  for (int c = 0; c < sgIteTroDev->columnCount() && c < sgIte->columnCount(); ++c) {
    const QTableWidgetItem* titulo = sgIte->horizontalHeaderItem(c);
    sgIteTroDev->setHorizontalHeaderItem(c, new QTableWidgetItem(c == 3 ? QStringLiteral("Referência")
                                                                          : titulo ? titulo->text() : QString()));
  }
  const int fator = medidas.horizontalAdvance(QLatin1Char('M'));
  const std::pair<int, int> caracteres[] = {{3, 13}, {4, sgwMer}, {5, 2},  {6, 6},  {7, 8},
                                            {8, 9},  {15, 3},     {16, 3}, {17, 20}};
  sgTotTroDev->setFont(sgIteTroDev->font());
  sgTotTroDev->setColumnCount(sgIteTroDev->columnCount());
  for (QTableWidget* g : {sgIteTroDev, sgTotTroDev}) {
    for (const auto& [coluna, n] : caracteres) g->setColumnWidth(coluna, fator * n + 4);
    for (int c = 0; c < g->columnCount(); ++c)
      g->setColumnHidden(c, ColunaTrocaOculta(c, modulos.CadMer_Padrao, modulos.CadMer_Tamanho));
  }
}
