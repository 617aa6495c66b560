// test-label: db
// The grid with ticked rows, over real tables: field mode (a Boolean "Sel"
// first), list mode (the grid's own SEL column), the linked edits, the
// returned key list, the menu and the column order.
#include "foundation/ui/dbgrid_new.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/dbgrid_new_pintura.h"
#include "testsupport/banco_teste.h"

namespace {
class GradeMarcas : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    conexao->ExecSQL("create table itens (sel boolean, cod integer primary key, nome varchar(20), valor numeric(12,2))");
    conexao->ExecSQL(
        "insert into itens select false, g, 'item ' || g, g * 10.5 from generate_series(1, 10) g");
    dsp.setParent(&janela);
    grade = new tDbGridNew(&janela);
    quantidade = new QLineEdit(&janela);
    soma = new QLineEdit(&janela);
    soma->resize(120, 24);
    grade->SeteQuaRegSel(quantidade);
    grade->SeteValRegSelVal(soma);
    grade->SetValRegSelCam("valor");
    grade->SetFieldNameForList("cod");
    grade->setGeometry(0, 0, 500, 300);
    grade->SetDataSource(&dsp);
  }
  void TearDown() override {
    dsp.SetDataSet(nullptr);
    ds.reset();
    BancoTeste::TearDown();
  }

  void AbrirTabela() {
    auto t = std::make_unique<Tabela>();
    t->SetConnection(conexao);
    t->SetTableName("itens");
    t->Open();
    ds = std::move(t);
    dsp.SetDataSet(ds.get());
  }
  void AbrirConsulta(const QString& sql) {
    auto q = std::make_unique<Consulta>();
    q->SetConnection(conexao);
    q->SQL << sql;
    q->Open();
    ds = std::move(q);
    dsp.SetDataSet(ds.get());
  }
  void IrPara(int cod) { ASSERT_TRUE(ds->Locate("cod", cod)); }
  void Espaco() { QTest::keyClick(grade, Qt::Key_Space); }
  int Marcados() {
    Consulta q;
    q.SetConnection(conexao);
    q.SQL << "select count(*) as n from itens where sel";
    q.Open();
    return q.FieldByName("n")->AsInteger();
  }

  QWidget janela;
  TDataSource dsp;
  std::unique_ptr<TDataSet> ds;
  tDbGridNew* grade;
  QLineEdit* quantidade;
  QLineEdit* soma;
};
}  // namespace

TEST_F(GradeMarcas, EspacoMarcaSomaEGrava) {
  AbrirTabela();
  EXPECT_TRUE(grade->ModoCampo());
  IrPara(2);
  Espaco();
  EXPECT_TRUE(ds->FieldByName("sel")->AsBoolean());
  EXPECT_EQ(quantidade->text(), "1");
  EXPECT_EQ(soma->text(), "21,00");
  EXPECT_EQ(Marcados(), 1);
  IrPara(4);
  Espaco();
  EXPECT_EQ(quantidade->text(), "2");
  EXPECT_EQ(soma->text(), "63,00");
  Espaco();   // inverts back
  EXPECT_EQ(quantidade->text(), "1");
  EXPECT_EQ(soma->text(), "21,00");
  EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
}

TEST_F(GradeMarcas, MenuEditarMarcaEDesmarcaTodas) {
  AbrirTabela();
  IrPara(6);
  const QList<QAction*> acoes = grade->MenuEditar()->actions();
  ASSERT_EQ(acoes.size(), 3);
  EXPECT_EQ(acoes[0]->text(), "Marcar Todas");
  EXPECT_EQ(acoes[1]->text(), "Desmarcar Todas");
  EXPECT_EQ(acoes[2]->text(), "Inverter Seleção");
  acoes[0]->trigger();
  EXPECT_EQ(quantidade->text(), "10");
  EXPECT_EQ(soma->text(), "577,50");
  EXPECT_EQ(Marcados(), 10);
  EXPECT_EQ(ds->FieldByName("cod")->AsInteger(), 6);   // back where it stood
  IrPara(3);
  Espaco();
  acoes[2]->trigger();   // invert: only 3 is ticked now
  EXPECT_EQ(quantidade->text(), "1");
  EXPECT_EQ(grade->GetFieldValueList(), "3");
  acoes[1]->trigger();
  EXPECT_EQ(quantidade->text(), "0");
  EXPECT_EQ(soma->text(), "0,00");
  EXPECT_EQ(Marcados(), 0);
}

TEST_F(GradeMarcas, ListaDeChavesDosMarcados) {
  AbrirTabela();
  IrPara(3);
  Espaco();
  IrPara(7);
  Espaco();
  IrPara(5);
  EXPECT_EQ(grade->GetFieldValueList(), "3\t7");
  EXPECT_EQ(ds->FieldByName("cod")->AsInteger(), 5);
  grade->SetSeparatedFieldNameList(u',');
  grade->ValidateSelection = [this] { return ds->FieldByName("cod")->AsInteger() != 7; };
  EXPECT_EQ(grade->GetFieldValueList(), "3");
}

TEST_F(GradeMarcas, SemMarcadosDevolveALinhaAtual) {
  AbrirTabela();
  IrPara(8);
  EXPECT_EQ(grade->GetFieldValueList(), "8");
  grade->ValidateSelection = [] { return false; };
  EXPECT_EQ(grade->GetFieldValueList(), "");
}

// A query whose Sel is computed keeps the ticks in memory.
TEST_F(GradeMarcas, ConsultaComSelCalculado) {
  AbrirConsulta("select cast(false as boolean) as sel, cod, valor from itens order by cod");
  EXPECT_TRUE(grade->ModoCampo());
  IrPara(9);
  Espaco();
  EXPECT_EQ(grade->GetFieldValueList(), "9");
  EXPECT_EQ(soma->text(), "94,50");
  EXPECT_EQ(Marcados(), 0);
}

TEST_F(GradeMarcas, ModoListaComColunaSel) {
  AbrirConsulta("select cod, nome from itens order by cod");
  grade->SetColunaSel(true);
  EXPECT_TRUE(grade->ModoLista());
  EXPECT_FALSE(grade->ModoCampo());
  EXPECT_EQ(grade->Modelo()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Sel");
  EXPECT_EQ(grade->Modelo()->NomeColuna(0), "SEL");
  EXPECT_EQ(grade->columnWidth(0), 20);
  EXPECT_EQ(grade->Modelo()->columnCount(), 3);
  IrPara(4);
  Espaco();
  IrPara(2);
  Espaco();
  EXPECT_EQ(grade->ValoresMarcados(), (QStringList{"4", "2"}));
  EXPECT_TRUE(grade->LinhaMarcada(3));   // row of cod 4
  EXPECT_FALSE(grade->LinhaMarcada(2));
  EXPECT_EQ(quantidade->text(), "0");    // no totals in list mode
  IrPara(9);
  EXPECT_EQ(grade->GetFieldValueList(), "4\t2");
  EXPECT_EQ(ds->FieldByName("cod")->AsInteger(), 9);
  grade->SelectAll(0);
  EXPECT_TRUE(grade->ValoresMarcados().isEmpty());
}

TEST_F(GradeMarcas, CliqueNaColunaSelSoSemEdicao) {
  AbrirConsulta("select cod, nome from itens order by cod");
  grade->SetColunaSel(true);
  janela.show();
  const QRect celula = grade->visualRect(grade->Modelo()->index(1, 0));
  QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
  EXPECT_TRUE(grade->ValoresMarcados().isEmpty());   // the grid allows editing
  grade->SetReadOnly(true);
  QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
  EXPECT_EQ(grade->ValoresMarcados(), QStringList{"2"});
  const QRect nome = grade->visualRect(grade->Modelo()->index(1, 2));
  QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, nome.center());
  EXPECT_EQ(grade->ValoresMarcados(), QStringList{"2"});   // other columns only move
}

TEST_F(GradeMarcas, OrdemDasColunasSobreviveARecarga) {
  AbrirTabela();
  grade->SetColsOrder("valor,nome");
  EXPECT_EQ(grade->GetColsOrder(), "sel,valor,nome,cod");   // Sel goes first
  ds->Refresh();
  EXPECT_EQ(grade->GetColsOrder(), "sel,valor,nome,cod");
  grade->SetColsOrder("cod, inexistente ,nome");
  EXPECT_EQ(grade->GetColsOrder(), "sel,cod,nome,valor");
}

TEST_F(GradeMarcas, OutroMenuRecebeEditar) {
  QMenu proprio;
  proprio.addAction("Imprimir");
  grade->SetPopupMenu(&proprio);
  EXPECT_EQ(grade->PopupMenu(), &proprio);
  EXPECT_TRUE(proprio.actions().contains(grade->MenuEditar()->menuAction()));
  QMenu comEditar;
  comEditar.addAction("&Editar");
  grade->SetPopupMenu(&comEditar);
  EXPECT_FALSE(comEditar.actions().contains(grade->MenuEditar()->menuAction()));
}

TEST_F(GradeMarcas, LinhaAtualPintadaDeAzulClaro) {
  AbrirTabela();
  IrPara(3);
  janela.show();
  QCoreApplication::processEvents();
  const QImage imagem = grade->viewport()->grab().toImage();
  const QRect outra = grade->visualRect(grade->Modelo()->index(2, 3));   // current row, not the selected cell
  const QRect abaixo = grade->visualRect(grade->Modelo()->index(5, 3));
  EXPECT_EQ(QColor(imagem.pixel(outra.right() - 2, outra.top() + 2)), PinturaGradeMarcas::CorLinhaAtual());
  EXPECT_NE(QColor(imagem.pixel(abaixo.right() - 2, abaixo.top() + 2)), PinturaGradeMarcas::CorLinhaAtual());
}

struct CasoSoma {
  int largura;
  const char* texto;
};

class SomaMarcados : public ::testing::TestWithParam<CasoSoma> {};

TEST_P(SomaMarcados, LarguraDaEdicaoDecideOFormato) {
  EXPECT_EQ(TextoSomaMarcados(Decimal(1234) + Decimal::DeBruto(5000), GetParam().largura),
            QString::fromUtf8(GetParam().texto));
}

INSTANTIATE_TEST_SUITE_P(Casos, SomaMarcados,
                         ::testing::Values(CasoSoma{120, "1.234,50"}, CasoSoma{96, " 1.234,50"},
                                           CasoSoma{106, "  1.234,50"}, CasoSoma{66, "1.234,50"},
                                           CasoSoma{6, "1.234,50"}));
