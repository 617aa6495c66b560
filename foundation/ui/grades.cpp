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

struct LinhaOrdenada {
  QString chave;    // key columns, then every cell, as one text
  int origem;
};
}  // namespace

QString ParteDaChave(const QString& celula) {
  if (celula.isEmpty()) return QStringLiteral(" ");
  QDate d;
  if (ValidarData(celula) && LerData(celula, d)) return d.toString(QStringLiteral("yyyy/MM/dd"));
  return celula;
}

void ExcluirLinhaGrade(int linha, QTableWidget* grade) {
  if (linha >= 0 && linha < grade->rowCount()) grade->removeRow(linha);
}

void ExcluirColunaGrade(int coluna, QTableWidget* grade) {
  if (coluna >= 0 && coluna < grade->columnCount()) grade->removeColumn(coluna);
}

std::vector<int> OrdemLinhasGrade(const QList<QStringList>& linhas, const QList<int>& colunas, int ordem) {
  std::vector<LinhaOrdenada> ordenadas;
  ordenadas.reserve(linhas.size());
  for (int l = 0; l < linhas.size(); ++l) {
    const QStringList& celulas = linhas[l];
    QString chave;
    qsizetype tamanho = 0;
    for (const QString& celula : celulas) tamanho += celula.size() + 1;
    chave.reserve(2 * tamanho + 10 * colunas.size());   // key parts are a cell or a date
    for (int c : colunas) chave += ParteDaChave(celulas.value(c));
    for (const QString& celula : celulas) {
      chave += u'|';
      chave += celula;
    }
    ordenadas.push_back({chave, l});
  }
  std::stable_sort(ordenadas.begin(), ordenadas.end(), [ordem](const LinhaOrdenada& a, const LinhaOrdenada& b) {
    const int r = QString::compare(a.chave, b.chave, Qt::CaseSensitive);
    return ordem == 1 ? r > 0 : r < 0;
  });
  std::vector<int> origens;
  origens.reserve(ordenadas.size());
  for (const LinhaOrdenada& o : ordenadas) origens.push_back(o.origem);
  return origens;
}

void OrdenarGrade(QTableWidget* grade, const QList<int>& colunas, int ordem) {
  const int fixas = qMax(0, grade->property("FixedRows").toInt());
  const int linhas = grade->rowCount(), cols = grade->columnCount();
  QList<QStringList> textos;
  for (int l = fixas; l < linhas; ++l) {
    QStringList celulas;
    for (int c = 0; c < cols; ++c) celulas << Celula(grade, l, c);
    textos << celulas;
  }
  const std::vector<int> origens = OrdemLinhasGrade(textos, colunas, ordem);
  // Take every item out first, then put each row back at its new place.
  std::vector<std::vector<QTableWidgetItem*>> itens(origens.size());
  for (std::size_t i = 0; i < origens.size(); ++i)
    for (int c = 0; c < cols; ++c) itens[i].push_back(grade->takeItem(fixas + origens[i], c));
  for (std::size_t i = 0; i < itens.size(); ++i)
    for (int c = 0; c < cols; ++c)
      if (itens[i][c]) grade->setItem(fixas + static_cast<int>(i), c, itens[i][c]);
}
