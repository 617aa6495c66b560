// test-label: db
// Column order and widths of a data grid saved per form and user in
// \ini\telas.ini and restored.
#include <gtest/gtest.h>

#include <QFile>
#include <QHeaderView>
#include <QWidget>

#include "business/colunas_grade.h"
#include "business/tests/banco_meu.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"

namespace {

class ColunasGrade : public BancoMeu {
protected:
  // Its own cidade and cliente tables, not the shipped ones.
  ColunasGrade() : BancoMeu(Modelo::Vazio) {}
  void SetUp() override {
    BancoMeu::SetUp();
    if (HasFatalFailure()) return;
    pgAnterior = Pg;
    Pg.gCodUsuario = "7";
    conexao->ExecSQL("create table cliente (cod integer primary key, raz character(30), cid character(20))");
    conexao->ExecSQL("create table cidade (cod integer primary key)");
    formulario.setObjectName("cadCli");
  }
  void TearDown() override {
    grades.clear();
    Pg = pgAnterior;
    BancoMeu::TearDown();
  }

  // A grid over a table, as a form creates it.
  TDBGrid* Grade(const QString& tabela) {
    auto* t = new Tabela(&formulario);
    t->SetConnection(conexao);
    t->SetTableName(tabela);
    t->Open();
    auto* fonte = new TDataSource(&formulario);
    fonte->SetDataSet(t);
    auto* g = new TDBGrid(&formulario);
    g->SetDataSource(fonte);
    grades.push_back(g);
    return g;
  }
  QStringList Ordem(TDBGrid* g) {
    QStringList r;
    for (int p = 0; p < g->horizontalHeader()->count(); ++p) {
      const int l = g->horizontalHeader()->logicalIndex(p);
      r << QString("%1:%2").arg(g->model()->headerData(l, Qt::Horizontal).toString()).arg(g->columnWidth(l));
    }
    return r;
  }
  QString Secao() { return "cadCli.Lista.PosicaoLargura.7"; }

  QWidget formulario;
  std::vector<TDBGrid*> grades;
  tPg pgAnterior;
};

TEST_F(ColunasGrade, GravaELeOrdemELargura) {
  TDBGrid* g = Grade("cliente");
  g->setColumnWidth(0, 40);
  g->setColumnWidth(1, 210);
  g->setColumnWidth(2, 90);
  g->horizontalHeader()->moveSection(2, 0);   // cid first
  GravarColunasGrade(&formulario, g);
  TIni telas("\\ini\\telas.ini");
  EXPECT_EQ(telas.ReadSection(Secao(), true), QStringList({"cid=90", "cod=40", "raz=210"}));

  TDBGrid* outra = Grade("cliente");
  LerColunasGrade(&formulario, outra);
  EXPECT_EQ(Ordem(outra), Ordem(g));
}

TEST_F(ColunasGrade, LimiteEApagamentoDaSecao) {
  TDBGrid* g = Grade("cliente");
  GravarColunasGrade(&formulario, g, 2);
  EXPECT_EQ(TIni("\\ini\\telas.ini").ReadSection(Secao()), QStringList({"cod", "raz"}));
  // A grid of one column saves nothing, but the old section goes.
  GravarColunasGrade(&formulario, Grade("cidade"));
  EXPECT_TRUE(TIni("\\ini\\telas.ini").ReadSection(Secao()).isEmpty());
}

TEST_F(ColunasGrade, ColunaRemovidaEhIgnorada) {
  {
    TIni telas("\\ini\\telas.ini");
    telas.WriteString(Secao(), "raz", "150");
    telas.WriteString(Secao(), "fone", "77");
    telas.WriteString(Secao(), "cod", "x");   // unreadable width: the place still counts
  }
  TDBGrid* g = Grade("cliente");
  const int larguraCod = g->columnWidth(0);
  LerColunasGrade(&formulario, g);
  const QStringList ordem = Ordem(g);
  ASSERT_EQ(ordem.size(), 3);
  EXPECT_TRUE(ordem[0].endsWith(":150"));
  EXPECT_EQ(g->horizontalHeader()->visualIndex(0), 2);   // cod moved to place 2
  EXPECT_EQ(g->columnWidth(0), larguraCod);
}

TEST_F(ColunasGrade, SemSecaoNadaMuda) {
  TDBGrid* g = Grade("cliente");
  const QStringList antes = Ordem(g);
  LerColunasGrade(&formulario, g);
  EXPECT_EQ(Ordem(g), antes);
  EXPECT_FALSE(QFile::exists(pasta->Arquivo("ini/telas.ini")));
}

}  // namespace
