// test-label: db
// The SQL console as a person reaches it (the main menu's "Executar SQL"
// and Ctrl+F12): which texts are opened and which executed, the paged read
// of a SELECT with its count, tab 2 beside the filter and the deletion of
// tab 1, live results only for the rows of one table with its key, the
// large-object tabs, the export, the scripts and the placement kept.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/aplicacao.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/form.h"
#include "shell/despachante.h"
#include "shell/inatividade.h"
#include "shell/menu_principal.h"
#include "shell/movsql.h"
#include "shell/registro_shell.h"
#include "shell/teclas_globais.h"
#include "testsupport/banco_cadastro_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {
QString TextoDoErroSql(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    return QString::fromUtf8(x.what());
  }
}

class ConsoleSqlTeste : public BancoCadastroTeste {
protected:
  void SetUp() override {
    BancoCadastroTeste::SetUp();
    if (HasFatalFailure()) return;
    temporariosAnterior = PastaArquivosTemporarios;
    PastaArquivosTemporarios = pasta->Caminho();
    RegistrarFormulariosShell();
    Aplicacao::InstalarTratador([this](std::exception_ptr e) { erros << TextoDoErroSql(e); });
    areaAnterior = AreaMdi();
    janela.setCentralWidget(area);
    janela.resize(1000, 800);
    janela.show();
    DefinirAreaMdi(area);
    despachante = std::make_unique<Despachante>(janela);
    CriarMenuPrincipal(janela);
    conexao->ExecSQL("create table sqlitem (cod integer primary key, nom varchar(20), val numeric(10,2), dat date)");
    conexao->ExecSQL("insert into sqlitem values (1, 'CANETA', 1.5, '2024-01-31'), (2, 'LÁPIS', null, null),"
                     " (3, 'BORRACHA', 1234.5, '2023-12-01')");
    conexao->ExecSQL("create table sqlfoto (cod integer primary key, foto bytea, obs text)");
    conexao->ExecSQL("insert into sqlfoto values (1, '\\x0102', 'primeira'), (2, null, null)");
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    for (TForm* f : FormulariosDaAplicacao()) delete f;
    despachante.reset();
    DefinirAreaMdi(areaAnterior);
    Aplicacao::InstalarTratador({});
    PastaArquivosTemporarios = temporariosAnterior;
    BancoCadastroTeste::TearDown();
  }

  // The menu item, as a person clicks it; the console it shows.
  tMovSql* PeloMenu() {
    QAction* item = janela.findChild<QAction*>("ExecutarSQL1");
    EXPECT_NE(item, nullptr);
    if (!item) return nullptr;
    EXPECT_TRUE(item->isVisible());
    item->trigger();
    return Console();
  }
  static tMovSql* Console() {
    tMovSql* achado = nullptr;
    for (TForm* f : FormulariosDaAplicacao())
      if (auto* c = qobject_cast<tMovSql*>(f); c && c->isVisible()) {
        EXPECT_EQ(achado, nullptr) << "two consoles";
        achado = c;
      }
    return achado;
  }
  static int Consoles() {
    int n = 0;
    for (TForm* f : FormulariosDaAplicacao()) n += qobject_cast<tMovSql*>(f) != nullptr;
    return n;
  }
  static void Executar(tMovSql& f, int aba, const QString& script) {
    f.pgSql->setCurrentIndex(aba);
    (aba == 0 ? f.Memo1 : f.Memo2)->setPlainText(script);
    QTest::mouseClick(f.Button1, Qt::LeftButton);
  }
  static void Fechar(tMovSql& f) {
    f.SubJanela()->close();   // the window's close button
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The rows the grid shows, column by column of each row, "|" between.
  static QStringList Grade(tMovSql& f) {
    QStringList linhas;
    auto* m = f.DBGrid1->model();
    for (int r = 0; r < m->rowCount(); ++r) {
      QStringList cels;
      for (int c = 0; c < m->columnCount(); ++c) cels << m->data(m->index(r, c)).toString();
      linhas << cels.join('|');
    }
    return linhas;
  }
  QString Nome(int cod) { return Texto(QStringLiteral("select nom from sqlitem where cod = %1").arg(cod)); }

  QStringList erros;
  QString temporariosAnterior;
  QMdiArea* areaAnterior = nullptr;
  QMainWindow janela;
  QMdiArea* area = new QMdiArea;
  std::unique_ptr<Despachante> despachante;
};

TEST_F(ConsoleSqlTeste, MenuECtrlF12DividemUmaJanela) {
  tMovSql* f = PeloMenu();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), "SQL");
  area->setActiveSubWindow(nullptr);
  EXPECT_FALSE(TratarTeclaGlobal(Qt::Key_F12, Qt::ControlModifier));
  EXPECT_EQ(Consoles(), 1);
  EXPECT_EQ(area->activeSubWindow(), f->SubJanela());   // brought forward

  QPointer<tMovSql> antiga = f;
  Fechar(*f);
  EXPECT_TRUE(antiga.isNull());   // freed at closing
  EXPECT_FALSE(TratarTeclaGlobal(Qt::Key_F12, Qt::ControlModifier));
  EXPECT_NE(Console(), nullptr);   // a new one
  EXPECT_EQ(Consoles(), 1);
}

TEST_F(ConsoleSqlTeste, SemODireitoNadaAbre) {
  Pg.gCodUsuario = "5";
  ControlarAcesso = true;
  conexao->ExecSQL("insert into cadastro (cad, valdef, mod, des) values ('movSql', 0, 'Utilitários', 'Executar SQL')");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  janela.findChild<QAction*>("ExecutarSQL1")->trigger();
  TratarTeclaGlobal(Qt::Key_F12, Qt::ControlModifier);
  EXPECT_EQ(Consoles(), 0);
}

// The first line decides: SELECT anywhere in it opens the text (a plain
// SELECT a page at a time, anything else as typed); otherwise it is
// executed.  lTem: seconds:milliseconds, and the rows of an open result.
TEST_F(ConsoleSqlTeste, PrimeiraLinhaDecideEntreAbrirEExecutar) {
  struct Caso {
    const char* script;
    const char* canetaDepois;   // sqlitem 1 afterwards
    const char* tempo;          // lTem
    QStringList grade;
    const char* erro;
  } casos[] = {
      {"update sqlitem set nom = (select 'ABERTO') where cod = 1 returning cod, nom", "ABERTO", "2:045   1",
       {"1|ABERTO"}, ""},
      {"update sqlitem set nom = (select 'SEM LINHAS') where cod = 1", "SEM LINHAS", "", {},
       "A consulta não devolve registros"},
      {"\nselect * from sqlitem", "CANETA", "2:045", {}, ""},
      {"  update sqlitem set nom = 'EXECUTADO'\n where cod = 1", "EXECUTADO", "2:045", {}, ""},
      {"select cod, nom from sqlitem where cod <> 2 order by cod;\n", "CANETA", "2:045   2",
       {"1|CANETA", "3|BORRACHA"}, ""},
  };
  qint64 passo = 0;   // each reading of the clock is 2.045 s after the one before
  Relogio::DefinirAgora([&passo] { return QDateTime::fromMSecsSinceEpoch(1700000000000 + 2045 * passo++); });
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.script);
    conexao->ExecSQL("update sqlitem set nom = 'CANETA' where cod = 1");
    tMovSql* f = PeloMenu();
    ASSERT_NE(f, nullptr);
    f->lTem->clear();
    erros.clear();
    Executar(*f, 0, c.script);
    EXPECT_EQ(Nome(1), c.canetaDepois);
    EXPECT_EQ(f->lTem->text(), c.tempo);
    EXPECT_EQ(Grade(*f), c.grade);
    if (*c.erro)
      EXPECT_TRUE(erros.join('\n').contains(c.erro)) << erros.join('\n').toStdString();
    else
      EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    Fechar(*f);
  }
}

TEST_F(ConsoleSqlTeste, Aba2MostraSuasLinhasEFiltroEExclusaoAgemNaAba1) {
  tMovSql* f = PeloMenu();
  ASSERT_NE(f, nullptr);
  Executar(*f, 0, "select cod, nom from sqlitem order by cod");
  Executar(*f, 1, "select cod from sqlfoto order by cod");
  EXPECT_EQ(Grade(*f), QStringList({"1", "2"}));

  f->eFil->setText("cod = 2");
  QTest::mouseClick(f->Button2, Qt::LeftButton);
  EXPECT_TRUE(f->lTem->text().endsWith("   1")) << f->lTem->text().toStdString();
  EXPECT_EQ(Grade(*f), QStringList({"1", "2"}));   // the grid still shows tab 2

  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Confirma excluir", 1);
  f->Excluir1->trigger();
  EXPECT_EQ(Contar("select count(*) from sqlitem where cod = 2"), 0);
  EXPECT_EQ(Contar("select count(*) from sqlitem"), 2);
  EXPECT_EQ(Contar("select count(*) from sqlfoto"), 2);

  // An empty filter text clears the expression: every row is back.
  f->eFil->clear();
  QTest::mouseClick(f->Button2, Qt::LeftButton);
  EXPECT_TRUE(f->lTem->text().endsWith("   2")) << f->lTem->text().toStdString();
  f->pgSql->setCurrentIndex(0);
  EXPECT_EQ(Grade(*f), QStringList({"1|CANETA", "3|BORRACHA"}));
  EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// A filter reads the result again: the result of a command that changes
// data is not filtered, so the command runs once.
TEST_F(ConsoleSqlTeste, FiltroNaoExecutaDeNovoUmComandoQueAlteraDados) {
  tMovSql* f = PeloMenu();
  ASSERT_NE(f, nullptr);
  Executar(*f, 0, "update sqlitem set val = (select val + 1) where cod = 1 returning cod, val");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Só o resultado de um SELECT pode ser filtrado", 1);
  f->eFil->setText("cod = 1");
  QTest::mouseClick(f->Button2, Qt::LeftButton);
  EXPECT_EQ(Texto("select val::text from sqlitem where cod = 1"), "2.50");
  EXPECT_EQ(Grade(*f), QStringList({"1|2,50"}));
}

TEST_F(ConsoleSqlTeste, ExcluirNaoConfirmadoNaoApaga) {
  tMovSql* f = PeloMenu();
  ASSERT_NE(f, nullptr);
  Executar(*f, 0, "select cod, nom from sqlitem order by cod");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Confirma excluir", 2);
  f->Excluir1->trigger();
  EXPECT_EQ(Contar("select count(*) from sqlitem"), 3);
}

// Live results (a click on the bottom panel) and "Excluir" need rows of
// one table with its key; otherwise the console says why and the result
// stays read-only.
TEST_F(ConsoleSqlTeste, ResultadoVivoSoComUmaTabelaESuaChave) {
  struct Caso {
    const char* sql;
    const char* motivo;
  } casos[] = {
      {"select s.cod, s.nom, f.obs from sqlitem s join sqlfoto f on f.cod = s.cod", "A coluna obs não é da tabela"},
      {"select nom from sqlitem", "chave"},
      {"select count(*) as n from sqlitem", "não vêm de uma tabela"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sql);
    tMovSql* f = PeloMenu();
    ASSERT_NE(f, nullptr);
    Executar(*f, 0, c.sql);
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem(c.motivo, 1);
    dialogos.EsperarMensagem(c.motivo, 1);
    QTest::mouseClick(f->Panel1, Qt::LeftButton);
    f->Excluir1->trigger();   // no confirmation is asked
    auto* m = f->DBGrid1->model();
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_EQ(Contar("select count(*) from sqlitem"), 3);
    Fechar(*f);
  }
}

// Rows changed in the live grid are posted by key: by the grid when it
// moves, or by the close of the window; the inactivity close cancels them.
TEST_F(ConsoleSqlTeste, EdicaoVivaGravadaAoFecharOuCanceladaPelaInatividade) {
  for (const bool inatividade : {false, true}) {
    SCOPED_TRACE(inatividade);
    conexao->ExecSQL("update sqlitem set nom = 'LÁPIS' where cod = 2");
    tMovSql* f = PeloMenu();
    ASSERT_NE(f, nullptr);
    Executar(*f, 0, "select cod, nom from sqlitem order by cod");
    auto* m = f->DBGrid1->model();
    EXPECT_FALSE(m->flags(m->index(1, 1)) & Qt::ItemIsEditable);
    QTest::mouseClick(f->Panel1, Qt::LeftButton);
    ASSERT_TRUE(m->flags(m->index(1, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->setData(m->index(1, 1), "LAPISEIRA", Qt::EditRole));
    if (inatividade) CancelarEdicoesPendentes();
    Fechar(*f);
    EXPECT_EQ(Nome(2), inatividade ? "LÁPIS" : "LAPISEIRA");
    EXPECT_EQ(Nome(1), "CANETA");
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
  }
}

TEST_F(ConsoleSqlTeste, ColunasBinariasETextoGanhamAbas) {
  struct Caso {
    const char* sql;
    QStringList abas;
  } casos[] = {
      {"select cod, foto from sqlfoto order by cod", {"foto"}},
      {"select cod, obs, foto from sqlfoto order by cod", {"obs", "foto"}},
      {"select cod, nom from sqlitem", {}},
  };
  tMovSql* f = PeloMenu();
  ASSERT_NE(f, nullptr);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sql);
    Executar(*f, 0, c.sql);
    QStringList abas;
    for (int i = 0; i < f->PageControl1->count(); ++i) abas << f->PageControl1->tabText(i);
    EXPECT_EQ(abas, c.abas);
    EXPECT_EQ(f->PageControl1->isVisible(), !c.abas.isEmpty());
  }
  Executar(*f, 0, "select cod, obs from sqlfoto order by cod");
  auto* memo = f->PageControl1->widget(0)->findChild<QPlainTextEdit*>();
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->toPlainText(), "primeira");   // the current row's value
}

TEST_F(ConsoleSqlTeste, ExportaAsColunasSeparadasPorTabulacao) {
  tMovSql* f = PeloMenu();
  ASSERT_NE(f, nullptr);
  Executar(*f, 0, "select cod as \"Código\", nom, val, dat from sqlitem order by cod");
  const QString arquivo = pasta->Arquivo("exportado.txt");
  DialogosRoteiro dialogos;
  dialogos.EsperarArquivo("", {});
  dialogos.EsperarArquivo("", {arquivo});
  QTest::mouseDClick(f->lTem, Qt::LeftButton);
  EXPECT_FALSE(QFile::exists(arquivo));   // cancelled: nothing written
  QTest::mouseDClick(f->lTem, Qt::LeftButton);
  QFile obtido(arquivo), esperado(PastaTeste::Fontes() + "/shell/tests/dados/movsql_exportacao.txt");
  ASSERT_TRUE(obtido.open(QIODevice::ReadOnly));
  ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
  EXPECT_EQ(obtido.readAll(), esperado.readAll());
  EXPECT_EQ(f->Query1->RecNo(), 1);   // the current row stays
}

TEST_F(ConsoleSqlTeste, LimparCaracteresNoEditorDaAbaAtiva) {
  tMovSql* f = PeloMenu();
  ASSERT_NE(f, nullptr);
  f->Memo1->setPlainText("'intocado  ''a''");
  f->pgSql->setCurrentIndex(1);
  f->Memo2->setPlainText("'select  *  from sqlitem'#$D#$A'where nom = ''CANETA''");
  f->LimparCaracteres1->trigger();
  EXPECT_EQ(f->Memo2->toPlainText(), "select * from sqlitem\nwhere nom = 'CANETA'");
  EXPECT_EQ(f->Memo1->toPlainText(), "'intocado  ''a''");
}

TEST_F(ConsoleSqlTeste, CopiarRecortarEColarNoEditor) {
  tMovSql* f = PeloMenu();
  ASSERT_NE(f, nullptr);
  f->Memo1->setPlainText("select 1");
  f->Memo1->selectAll();
  f->Recortar1->trigger();
  EXPECT_EQ(f->Memo1->toPlainText(), "");
  f->pgSql->setCurrentIndex(1);
  f->Memo2->setFocus();
  f->Colar1->trigger();
  f->Colar1->trigger();
  EXPECT_EQ(f->Memo2->toPlainText(), "select 1select 1");
}

// Only scripts that begin with SELECT are kept for the next console; the
// placement comes back as it was left.
TEST_F(ConsoleSqlTeste, FecharGuardaScriptsDeSelectEAPosicao) {
  tMovSql* f = PeloMenu();
  ASSERT_NE(f, nullptr);
  f->Memo1->setPlainText("SELECT cod\nfrom sqlitem");
  f->Memo2->setPlainText(" select 1");
  f->SubJanela()->setGeometry(30, 40, 500, 350);
  Fechar(*f);
  EXPECT_TRUE(QFile::exists(QDir(PastaArquivosTemporarios).filePath("sql1.txt")));
  EXPECT_FALSE(QFile::exists(QDir(PastaArquivosTemporarios).filePath("sql2.txt")));
  {
    const TIni telas("\\ini\\telas.ini");
    EXPECT_EQ(telas.ReadInteger("MovSql", "Lef"), 30);
    EXPECT_EQ(telas.ReadInteger("MovSql", "Top"), 40);
    EXPECT_EQ(telas.ReadInteger("MovSql", "Wid"), 500);
    EXPECT_EQ(telas.ReadInteger("MovSql", "Hei"), 350);
  }

  f = PeloMenu();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Memo1->toPlainText(), "SELECT cod\nfrom sqlitem");
  EXPECT_EQ(f->Memo2->toPlainText(), "");
  EXPECT_EQ(f->pgSql->currentIndex(), 0);
  EXPECT_EQ(f->SubJanela()->geometry(), QRect(30, 40, 500, 350));
}
}  // namespace
