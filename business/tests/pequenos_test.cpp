// test-label: gui
// Months added to dates, controls and grids filled from name=value texts,
// blanks on the left.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>

#include "business/grade_celulas.h"
#include "business/pequenos.h"

namespace {

struct CasoMeses {
  int meses;
  QDate data, esperada;
};

class SomarMesesCasos : public ::testing::TestWithParam<CasoMeses> {};

TEST_P(SomarMesesCasos, DiaQueNaoExisteViraUltimoDoMes) {
  const CasoMeses c = GetParam();
  EXPECT_EQ(SomarMeses(static_cast<std::uint16_t>(c.meses), c.data), c.esperada);
}

INSTANTIATE_TEST_SUITE_P(Casos, SomarMesesCasos,
                         ::testing::Values(CasoMeses{1, QDate(2024, 1, 31), QDate(2024, 2, 29)},
                                           CasoMeses{1, QDate(2023, 1, 31), QDate(2023, 2, 28)},
                                           CasoMeses{12, QDate(2024, 3, 15), QDate(2025, 3, 15)},
                                           CasoMeses{0, QDate(2024, 3, 31), QDate(2024, 3, 31)},
                                           CasoMeses{1, QDate(2024, 12, 31), QDate(2025, 1, 31)},
                                           CasoMeses{3, QDate(2024, 11, 30), QDate(2025, 2, 28)},
                                           CasoMeses{25, QDate(2024, 5, 31), QDate(2026, 6, 30)},
                                           CasoMeses{65535, QDate(2024, 1, 1), QDate(7485, 4, 1)}));

TEST(PreencherControles, NomeComPrefixoSemCaixa) {
  QWidget janela;
  auto* nome = new QLineEdit(&janela);
  nome->setObjectName("eRaz");
  auto* cidade = new QLabel(&janela);
  cidade->setObjectName("ECID");
  auto* outro = new QLineEdit("fica", &janela);
  outro->setObjectName("eFone");
  PreencherControles(&janela, {"raz=Loja Azul", "cid=Recife=PE", "uf=PE", "semigual"}, "e");
  EXPECT_EQ(nome->text(), "Loja Azul");
  EXPECT_EQ(cidade->text(), "Recife=PE");
  EXPECT_EQ(outro->text(), "fica");
}

TEST(PreencherGrade, LinhasDeNomeIgualValor) {
  QTableWidget grade(5, 1);
  DefinirCelula(&grade, 4, 0, "velho");
  PreencherGrade(&grade, 2, "a=1\r\nb=2\r\nc=3");
  ASSERT_EQ(grade.rowCount(), 2);
  ASSERT_EQ(grade.columnCount(), 2);
  EXPECT_EQ(Celula(&grade, 0, 0), "1");
  EXPECT_EQ(Celula(&grade, 0, 1), "2");
  EXPECT_EQ(Celula(&grade, 1, 0), "3");
  EXPECT_EQ(Celula(&grade, 1, 1), "");

  PreencherGrade(&grade, 1, "sem igual\r\nx=a=b\r\nlonga=" + QString(1200, u'z') + "\r\n");
  ASSERT_EQ(grade.rowCount(), 3);
  EXPECT_EQ(Celula(&grade, 0, 0), "sem igual");
  EXPECT_EQ(Celula(&grade, 1, 0), "a=b");
  EXPECT_EQ(Celula(&grade, 2, 0).size(), 1000);

  PreencherGrade(&grade, 0, "a=1");   // nothing happens
  EXPECT_EQ(grade.rowCount(), 3);
}

TEST(PreencherGrade, LinhasDeTituloFicam) {
  QTableWidget grade(1, 2);
  grade.setProperty("FixedRows", 1);
  DefinirCelula(&grade, 0, 0, "Título");
  PreencherGrade(&grade, 2, "a=1\r\nb=2");
  ASSERT_EQ(grade.rowCount(), 2);
  EXPECT_EQ(Celula(&grade, 0, 0), "Título");
  EXPECT_EQ(Celula(&grade, 1, 1), "2");
}

TEST(PreencherEspacosEsquerda, NuncaCorta) {
  EXPECT_EQ(PreencherEspacosEsquerda("42", 5), "   42");
  EXPECT_EQ(PreencherEspacosEsquerda("42", 1), "42");
  EXPECT_EQ(PreencherEspacosEsquerda("", 2), "  ");
  EXPECT_EQ(PreencherEspacosEsquerda("abc", -1), "abc");
}

}  // namespace
