// test-label: db
// The shared handlers on a real register form (the test register of
// testsupport, created by CriarFormulario and set up by PrepararFormulario)
// over a real table: the menu's shortcuts from an edit, Down past the last
// field of a new record, the letter in a grid, and the start state on
// activation.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/ativar_formulario.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "foundation/ui/teclas_formulario.h"
#include "testsupport/banco_cadastro_teste.h"
#include "testsupport/cadastro_teste.h"

namespace {
class ManipuladoresCadastro : public BancoCadastroTeste {
protected:
  void SetUp() override {
    BancoCadastroTeste::SetUp();
    if (HasFatalFailure()) return;
    conexao->ExecSQL("insert into cadteste (nom, cid) values ('Ana', 'Campinas'), ('Bruno', 'Santos'), "
                     "('Carla', 'Sorocaba')");
    anteriores = InstalarAuxiliaresCampo({[this](QWidget* c) { Auxilio(c); }, {}});
    RegistrarFormulario<tcadTeste>();
    janela.setCentralWidget(area);
    janela.resize(900, 700);
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  }
  void TearDown() override {
    for (TForm* f : FormulariosDaAplicacao()) delete f;
    InstalarAuxiliaresCampo(anteriores);
    BancoCadastroTeste::TearDown();
  }

  // The field aid, recorded; an edit is left empty, as when the person
  // gives up the lookup.
  void Auxilio(QWidget* c) {
    auto* e = qobject_cast<QLineEdit*>(c);
    auxilios << (e ? e->text() : c->objectName());
    letraDoAuxilio = TeclaPendente;
    if (e) e->clear();
  }

  tcadTeste* Abrir() {
    auto* f = static_cast<tcadTeste*>(CriarFormulario("tcadTeste"));
    f->ShowMdi(area);
    return f;
  }
  void Focar(QWidget* w) {
    w->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }));
  }
  int Linhas() { return Contar("select count(*) from cadteste"); }

  AuxiliaresCampo anteriores;
  QStringList auxilios;
  std::uint16_t letraDoAuxilio = 0;   // the letter pending as the aid opened
  QMainWindow janela;
  QMdiArea* area = new QMdiArea;
};

TEST_F(ManipuladoresCadastro, CtrlDireitaNoEditVaiAoProximoRegistro) {
  tcadTeste* f = Abrir();
  f->p->First();
  Focar(f->DBEdit2);
  f->DBEdit2->setCursorPosition(1);
  QTest::keyClick(f->DBEdit2, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(f->p->FieldByName("nom")->AsString(), "Bruno");
  EXPECT_EQ(f->DBEdit2->text(), "Bruno");
  QTest::keyClick(f->DBEdit2, Qt::Key_Right, Qt::ControlModifier);
  QTest::keyClick(f->DBEdit2, Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(f->p->FieldByName("nom")->AsString(), "Bruno");
}

struct CasoUltimo {
  bool inserirAposUltimo, confirmarAposUltimo, abrirInserir;
  bool gravou;
  TDataSetState estado;
};

TEST_F(ManipuladoresCadastro, BaixoNoUltimoCampoGravaOuInserePelasOpcoes) {
  const CasoUltimo casos[] = {
      {true, false, false, true, TDataSetState::dsInsert},    // posts and starts another
      {true, true, false, true, TDataSetState::dsInsert},
      {false, true, false, true, TDataSetState::dsBrowse},    // posts
      {true, false, true, false, TDataSetState::dsInsert},    // opened for a lookup: only the post option
      {true, true, true, true, TDataSetState::dsBrowse},
      {false, false, false, false, TDataSetState::dsInsert},
  };
  tcadTeste* f = Abrir();
  f->DBGrid1->hide();   // the record panel alone, as without the list
  for (const CasoUltimo& c : casos) {
    SCOPED_TRACE(testing::Message() << c.inserirAposUltimo << c.confirmarAposUltimo << c.abrirInserir);
    Pg.pInserirAposUltimo = c.inserirAposUltimo;
    Pg.pConfirmarAposUltimo = c.confirmarAposUltimo;
    Pg.gAbrirInserir = c.abrirInserir;
    const int antes = Linhas();
    f->p->Insert();
    Focar(f->DBEdit2);
    QTest::keyClicks(f->DBEdit2, "Novo");
    QTest::keyClick(f->DBEdit2, Qt::Key_Down);      // not the last field: only moves
    EXPECT_TRUE(f->DBEdit3->hasFocus());
    EXPECT_EQ(f->p->State(), TDataSetState::dsInsert);
    QTest::keyClicks(f->DBEdit3, "Itu");
    QTest::keyClick(f->DBEdit3, Qt::Key_Down);
    EXPECT_EQ(Linhas(), antes + (c.gravou ? 1 : 0));
    EXPECT_EQ(f->p->State(), c.estado);
    if (f->p->State() == TDataSetState::dsInsert) f->p->Cancel();
  }
  EXPECT_EQ(Contar("select count(*) from cadteste where nom = 'Novo' and cid = 'Itu'"), 4);
}

TEST_F(ManipuladoresCadastro, ModoTabelaSoMoveComSetasOsEditsDeDados) {
  tcadTeste* f = Abrir();
  f->DBGrid1->hide();
  Pg.pConfirmarAposUltimo = true;
  auto* eExtra = new QLineEdit(f->pDad);   // a plain edit on a form over a table
  eExtra->setObjectName("eExtra");
  eExtra->setGeometry(104, 92, 100, 22);
  eExtra->show();
  Focar(eExtra);
  QTest::keyClick(eExtra, Qt::Key_Up);
  EXPECT_TRUE(eExtra->hasFocus());
  f->p->First();
  f->p->Edit();                           // editing, not inserting: no post on the way round
  Focar(f->DBEdit3);
  QTest::keyClick(f->DBEdit3, Qt::Key_Up);
  EXPECT_TRUE(f->DBEdit2->hasFocus());
  Focar(f->DBEdit3);
  QTest::keyClick(f->DBEdit3, Qt::Key_Down);
  EXPECT_EQ(f->p->State(), TDataSetState::dsEdit);
  f->p->Cancel();
}

// ---- a letter in a grid ----

struct CasoGrade {
  const char* coluna;
  bool autoEdit, jaEditando;
  bool editou, abriu;
};

TEST_F(ManipuladoresCadastro, LetraNaGradeAbreABuscaNumaColunaDeCodigoInteira) {
  conexao->ExecSQL("create table itens (cod serial primary key, codmer integer, qtd smallint, num integer)");
  conexao->ExecSQL("insert into itens (codmer, qtd, num) values (1, 2, 3)");
  TForm f;
  f.KeyPreview = true;
  f.OnKeyDown = TratarTeclasFormulario;
  Tabela itens;
  itens.SetConnection(conexao);
  itens.SetTableName("itens");
  itens.Open();
  TDataSource fonte;
  fonte.SetDataSet(&itens);
  auto* grade = new TDBGrid(&f);
  grade->SetDataSource(&fonte);
  grade->resize(400, 200);
  f.show();
  QApplication::setActiveWindow(&f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  Focar(grade);
  const CasoGrade casos[] = {
      {"codmer", true, false, true, true},
      {"codmer", false, true, true, true},
      {"codmer", false, false, false, false},   // the source may not edit
      {"num", true, false, true, false},        // an integer column, not a code
      {"qtd", true, false, true, false},        // small integer: the grid edits as typed
  };
  for (const CasoGrade& c : casos) {
    SCOPED_TRACE(c.coluna);
    auxilios.clear();
    letraDoAuxilio = 0;
    TeclaPendente = 0;
    fonte.AutoEdit = c.autoEdit;
    if (c.jaEditando) itens.Edit();
    grade->setCurrentIndex(grade->model()->index(0, itens.FieldByName(c.coluna)->Index()));
    ASSERT_EQ(grade->SelectedField()->FieldName(), c.coluna);
    QTest::keyClick(grade, Qt::Key_P);
    EXPECT_EQ(itens.State() == TDataSetState::dsEdit, c.editou);
    EXPECT_EQ(auxilios.size(), c.abriu ? 1 : 0);
    EXPECT_EQ(letraDoAuxilio, c.abriu ? Qt::Key_P : 0);
    EXPECT_EQ(TeclaPendente, 0);
    if (itens.State() == TDataSetState::dsEdit) itens.Cancel();
  }
}

// ---- the start state on activation ----

TEST_F(ManipuladoresCadastro, AtivarSemNavegadorNaoFazNada) {
  TForm f;
  Pg.pAbrirInserindo = true;
  AtivarFormulario(f);
  EXPECT_TRUE(Pg.pAbrirInserindo);
}

TEST_F(ManipuladoresCadastro, AbertoParaInserirPelaBuscaFocaOPrimeiroCampoComOCursorNoFim) {
  tcadTeste* f = Abrir();
  f->p->Insert();
  f->p->FieldByName("nom")->SetAsString("Mariana");
  Pg.gAbrirInserir = true;
  Pg.pAbrirInserindo = true;   // the lookup's request comes first
  AtivarFormulario(*f);
  EXPECT_TRUE(f->DBEdit2->hasFocus());
  EXPECT_EQ(f->DBEdit2->cursorPosition(), 7);
  EXPECT_TRUE(Pg.pAbrirInserindo);
  f->p->Cancel();
}

TEST_F(ManipuladoresCadastro, AbrirInserindoComecaUmaInclusaoAoAtivar) {
  QPointer<tcadTeste> f = static_cast<tcadTeste*>(CriarFormulario("tcadTeste"));
  Pg.pAbrirInserindo = true;
  f->ShowMdi(area);   // the activation of the new sub-window
  ASSERT_TRUE(QTest::qWaitFor([&] { return f->p->State() == TDataSetState::dsInsert; }));
  EXPECT_FALSE(Pg.pAbrirInserindo);
  f->p->Cancel();
}

TEST_F(ManipuladoresCadastro, AbrirConsultandoAbreAEntradaDeLocalizarPedida) {
  tcadTeste* f = Abrir();   // find entries: Código (F5), Nome (F6)
  auxilios.clear();
  for (const char* opcao : {"0", "abc", "3", "2", "1"}) {
    Pg.pAbrirConsultando = opcao;
    AtivarFormulario(*f);
  }
  EXPECT_EQ(auxilios, (QStringList{"#nom", "#cod"}));
}

TEST_F(ManipuladoresCadastro, RegistroPedidoPelaBuscaFicaAtualEAOrdemVolta) {
  tcadTeste* f = Abrir();
  f->p->SetIndexFieldNames("cid");
  f->p->First();
  Pg.pAbrirConsultando = "0";
  Pg.gCampoProcurado = "nom";
  Pg.gValorProcurado = "Carla";
  AtivarFormulario(*f);
  EXPECT_EQ(f->p->FieldByName("nom")->AsString(), "Carla");
  EXPECT_EQ(f->p->IndexFieldNames(), "cid");
  EXPECT_TRUE(Pg.gCampoProcurado.isEmpty());
  AtivarFormulario(*f);   // asked once only
  EXPECT_EQ(f->p->FieldByName("nom")->AsString(), "Carla");
}
}  // namespace
