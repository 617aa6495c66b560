// test-label: db
// A grid shows only the columns named for its data set, with their titles
// and in every opening (the fields are made again when the set reopens),
// and the handler the form had after opening still runs; a grid adjusted
// column by column keeps every column not named as it was.
#include "foundation/ui/colunas_grade.h"

#include <QHeaderView>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "testsupport/banco_teste.h"

namespace {
class ColunasDaGrade : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    conexao->ExecSQL("create table parcela (cod serial primary key, codped integer, dat date, val numeric)");
    conexao->ExecSQL("insert into parcela (codped, dat, val) values (7, '2026-01-10', 12.5)");
    t.SetConnection(conexao);
    t.SetTableName("parcela");
    fonte.SetDataSet(&t);
    grade.SetDataSource(&fonte);
  }
  void TearDown() override {
    fonte.SetDataSet(nullptr);
    BancoTeste::TearDown();
  }
  QStringList Titulos() const {
    QStringList t;
    for (int c = 0; c < grade.model()->columnCount(); ++c)
      t << grade.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return t;
  }

  Tabela t;
  TDataSource fonte;
  TDBGrid grade;
};

TEST_F(ColunasDaGrade, SoAsColunasNomeadasComSeusTitulosEmCadaAbertura) {
  int abriu = 0;
  t.AfterOpen = [&abriu](TDataSet&) { ++abriu; };
  ExibirColunas(t, {{"DAT", "Vencimento", 10, "dd/mm/yyyy"}, {"val", "Valor", 12}});
  for (int vez = 0; vez < 2; ++vez) {
    t.Open();
    EXPECT_EQ(Titulos(), (QStringList{"Vencimento", "Valor"})) << vez;
    EXPECT_EQ(grade.model()->data(grade.model()->index(0, 0)).toString(), "10/01/2026");
    EXPECT_FALSE(t.FieldByName("codped")->Visible);
    t.Close();
  }
  EXPECT_EQ(abriu, 2);
}

TEST_F(ColunasDaGrade, UmaColunaQueOConjuntoNaoTemEIgnorada) {
  ExibirColunas(t, {{"codcat", "Empresa", 6}, {"val", "Valor"}});
  t.Open();
  EXPECT_EQ(Titulos(), (QStringList{"Valor"}));
}
TEST_F(ColunasDaGrade, AjusteMexeSoNasColunasNomeadas) {
  AjustarColunas(t, {{"codped", {}, 0, {}, true}, {"VAL", {}, 0, "#,##0.0000"}, {"dat", "Vencimento"}});
  for (int vez = 0; vez < 2; ++vez) {
    t.Open();
    EXPECT_EQ(Titulos(), (QStringList{"cod", "Vencimento", "val"})) << vez;
    EXPECT_EQ(grade.model()->data(grade.model()->index(0, 2)).toString(), "12,5000") << vez;
    t.Close();
  }
}
}  // namespace
