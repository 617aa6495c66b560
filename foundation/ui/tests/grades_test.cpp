// test-label: gui
#include <gtest/gtest.h>

#include <QTableWidget>

#include "foundation/ui/grades.h"

namespace {
// A grid filled from rows of cell texts.
void Preencher(QTableWidget& g, const QList<QStringList>& linhas) {
  g.setRowCount(static_cast<int>(linhas.size()));
  g.setColumnCount(static_cast<int>(linhas.value(0).size()));
  for (int l = 0; l < linhas.size(); ++l)
    for (int c = 0; c < linhas[l].size(); ++c) g.setItem(l, c, new QTableWidgetItem(linhas[l][c]));
}

QList<QStringList> Conteudo(const QTableWidget& g) {
  QList<QStringList> r;
  for (int l = 0; l < g.rowCount(); ++l) {
    QStringList linha;
    for (int c = 0; c < g.columnCount(); ++c) linha << (g.item(l, c) ? g.item(l, c)->text() : QString());
    r << linha;
  }
  return r;
}

TEST(ExcluirLinhaGrade, SobeAsLinhasDeBaixo) {
  QTableWidget g;
  Preencher(g, {{"1", "a"}, {"2", "b"}, {"3", "c"}});
  ExcluirLinhaGrade(0, &g);
  EXPECT_EQ(Conteudo(g), (QList<QStringList>{{"2", "b"}, {"3", "c"}}));
  ExcluirLinhaGrade(5, &g);   // no such row: nothing is lost
  EXPECT_EQ(g.rowCount(), 2);
}

TEST(ExcluirColunaGrade, PuxaAsColunasDaDireita) {
  QTableWidget g;
  Preencher(g, {{"1", "a", "x"}, {"2", "b", "y"}});
  ExcluirColunaGrade(1, &g);
  EXPECT_EQ(Conteudo(g), (QList<QStringList>{{"1", "x"}, {"2", "y"}}));
}

TEST(OrdenarGrade, DatasPorDataTextoPorTexto) {
  QTableWidget g;
  Preencher(g, {{"05/03/2019", "9"}, {"01/12/2018", "10"}, {"", "b"}, {"20/01/2019", "B"}});
  OrdenarGrade(&g, {0}, 0);
  EXPECT_EQ(Conteudo(g), (QList<QStringList>{{"", "b"}, {"01/12/2018", "10"}, {"20/01/2019", "B"}, {"05/03/2019", "9"}}));
  OrdenarGrade(&g, {1}, 0);   // text order: "10" before "9", upper case first
  EXPECT_EQ(Conteudo(g), (QList<QStringList>{{"01/12/2018", "10"}, {"05/03/2019", "9"}, {"20/01/2019", "B"}, {"", "b"}}));
  OrdenarGrade(&g, {1}, 1);
  EXPECT_EQ(Conteudo(g), (QList<QStringList>{{"", "b"}, {"20/01/2019", "B"}, {"05/03/2019", "9"}, {"01/12/2018", "10"}}));
}

TEST(OrdenarGrade, BarraDentroDaCelulaNaoDesloca) {
  QTableWidget g;
  Preencher(g, {{"b", "x|y", "1"}, {"a", "z", "2"}});
  OrdenarGrade(&g, {0}, 0);
  EXPECT_EQ(Conteudo(g), (QList<QStringList>{{"a", "z", "2"}, {"b", "x|y", "1"}}));
}

TEST(OrdenarGrade, LinhasFixasFicam) {
  QTableWidget g;
  Preencher(g, {{"Nome", "Qtd"}, {"c", "1"}, {"a", "2"}, {"b", "3"}});
  g.setProperty("FixedRows", 1);
  OrdenarGrade(&g, {0}, 0);
  EXPECT_EQ(Conteudo(g), (QList<QStringList>{{"Nome", "Qtd"}, {"a", "2"}, {"b", "3"}, {"c", "1"}}));
}

TEST(OrdenarGrade, VariasColunasChave) {
  QTableWidget g;
  Preencher(g, {{"x", "2"}, {"y", "1"}, {"x", "1"}});
  OrdenarGrade(&g, {0, 1}, 0);
  EXPECT_EQ(Conteudo(g), (QList<QStringList>{{"x", "1"}, {"x", "2"}, {"y", "1"}}));
}
}  // namespace
