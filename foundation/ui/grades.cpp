#include "foundation/ui/grades.h"

#include <QStringList>
#include <QTableWidget>
#include <algorithm>
#include <vector>

#include "foundation/datas/datas.h"

namespace {
QString Celula(const QTableWidget* g, int linha, int coluna) {
  const QTableWidgetItem* i = g->item(linha, coluna);
  return i ? i->text() : QString();
}

// What a key column contributes: a date as yyyy/mm/dd, a blank for an empty cell.
QString ParteDaChave(const QString& celula) {
  if (celula.isEmpty()) return QStringLiteral(" ");
  QDate d;
  if (ValidarData(celula) && LerData(celula, d)) return d.toString(QStringLiteral("yyyy/MM/dd"));
  return celula;
}

struct LinhaOrdenada {
  QString chave;    // key columns, then every cell, as one text
  int origem;
};
}  // namespace

void ExcluirLinhaGrade(int linha, QTableWidget* grade) {
  if (linha >= 0 && linha < grade->rowCount()) grade->removeRow(linha);
}

void ExcluirColunaGrade(int coluna, QTableWidget* grade) {
  if (coluna >= 0 && coluna < grade->columnCount()) grade->removeColumn(coluna);
}

void OrdenarGrade(QTableWidget* grade, const QList<int>& colunas, int ordem) {
  const int fixas = qMax(0, grade->property("FixedRows").toInt());
  const int linhas = grade->rowCount(), cols = grade->columnCount();
  std::vector<LinhaOrdenada> ordenadas;
  for (int l = fixas; l < linhas; ++l) {
    QString chave;
    for (int c : colunas) chave += ParteDaChave(Celula(grade, l, c));
    for (int c = 0; c < cols; ++c) chave += u'|' + Celula(grade, l, c);
    ordenadas.push_back({chave, l});
  }
  std::stable_sort(ordenadas.begin(), ordenadas.end(), [ordem](const LinhaOrdenada& a, const LinhaOrdenada& b) {
    const int r = QString::compare(a.chave, b.chave, Qt::CaseSensitive);
    return ordem == 1 ? r > 0 : r < 0;
  });
  // Take every item out first, then put each row back at its new place.
  std::vector<std::vector<QTableWidgetItem*>> itens(ordenadas.size());
  for (std::size_t i = 0; i < ordenadas.size(); ++i)
    for (int c = 0; c < cols; ++c) itens[i].push_back(grade->takeItem(ordenadas[i].origem, c));
  for (std::size_t i = 0; i < itens.size(); ++i)
    for (int c = 0; c < cols; ++c)
      if (itens[i][c]) grade->setItem(fixas + static_cast<int>(i), c, itens[i][c]);
}
