// test-label: db
// A grid over a big table never waits for a count: a search shows its row
// at once, the count comes a moment later and the rows on the screen stay;
// a grid over a query reads more rows as it reaches the last ones.
#include "foundation/ui/dbgrid.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/consulta_cursor.h"
#include "foundation/db/dataset.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "testsupport/banco_teste.h"

namespace {
constexpr int Itens = 3000;

class GradeContagem : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    conexao->ExecSQL("create table item (cod integer primary key, nome varchar(20))");
    conexao->ExecSQL("insert into item select g, 'nome ' || lpad(g::text, 4, '0') from generate_series(1, $1::int) g",
                     {Itens});
    grade.SetDataSource(&fonte);
    grade.resize(400, 300);
    grade.show();
  }
  void TearDown() override {
    fonte.SetDataSet(nullptr);
    BancoTeste::TearDown();
  }
  QString PrimeiraNaTela() const {
    return grade.model()->data(grade.model()->index(grade.rowAt(0), 1)).toString();
  }

  TDataSource fonte;
  TDBGrid grade;
};

TEST_F(GradeContagem, LocalizarMostraALinhaEContaDepoisSemMexerNaTela) {
  Tabela t;
  t.SetConnection(conexao);
  t.SetTableName("item");
  t.TamanhoPagina = 50;
  fonte.SetDataSet(&t);
  t.Open();
  ASSERT_TRUE(t.Locate("nome", "nome 2500"));
  QApplication::processEvents();
  EXPECT_TRUE(t.ContagemPendente());
  EXPECT_EQ(PrimeiraNaTela(), "nome 2500");
  EXPECT_EQ(grade.currentIndex().row(), grade.rowAt(0));

  // The count comes by itself a moment later; the same rows stay on screen.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !t.ContagemPendente(); }, 5000));
  QApplication::processEvents();
  EXPECT_EQ(grade.model()->rowCount(), Itens);
  EXPECT_EQ(grade.currentIndex().row(), 2499);
  EXPECT_EQ(PrimeiraNaTela(), "nome 2500");
  EXPECT_EQ(t.RecNo(), 2500);
}

TEST_F(GradeContagem, ConsultaLeMaisLinhasAoChegarAoFim) {
  ConsultaCursor q;
  q.SetConnection(conexao);
  q.TamanhoPagina = 20;
  q.CampoOrdem = "nome";
  q.SQL << "select cod, nome from item order by nome";
  fonte.SetDataSet(&q);
  q.Open();
  QApplication::processEvents();
  const int antes = grade.model()->rowCount();
  EXPECT_LT(antes, Itens);
  grade.verticalScrollBar()->setValue(grade.verticalScrollBar()->maximum());
  QApplication::processEvents();
  EXPECT_GT(grade.model()->rowCount(), antes);
  EXPECT_TRUE(q.ContagemPendente());   // a query's whole result is never counted unasked
}
}  // namespace
