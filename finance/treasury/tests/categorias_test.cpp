// test-label: db
// The categories (companies) opened from the menu: the stock location given
// when a company is current, the branch folder chosen only while editing,
// and the question about a branch folder that does not exist.
#include <gtest/gtest.h>

#include <QAction>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>

#include "finance/treasury/categorias/ccat.h"
#include "finance/treasury/tests/banco_tesouraria.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ini/perfil.h"
#include "foundation/sessao/sessao.h"

namespace {

class Categorias : public BancoTesouraria {
protected:
  void TearDown() override {
    CategoriaAtual = categoriaAnterior;
    BancoTesouraria::TearDown();
  }
  tcadCat* Abrir() { return AbrirPeloMenu<tcadCat>("Outros Cadastros (Tipos)", "C&ategoria"); }
  void Nova(tcadCat* f, const QString& nome, const QString& codEst = {}, const QString& pasta = {}) {
    f->nav->Insert();
    f->p->FieldByName("Cat")->SetAsString(nome);
    if (!codEst.isEmpty()) f->p->FieldByName("CodEst")->SetAsString(codEst);
    if (!pasta.isEmpty()) f->p->FieldByName("DirFil")->SetAsString(pasta);
    f->nav->Post();
  }
  QString Estoque(const QString& nome) {
    return Texto(QStringLiteral("select cod || ':' || coalesce(codest::text, '-') from categori where cat = '%1'").arg(nome));
  }
  int categoriaAnterior = CategoriaAtual;
};

TEST_F(Categorias, EstoqueDaPropriaEmpresaQuandoHaEmpresaAtual) {
  Exec("delete from categori");
  Exec("select setval(pg_get_serial_sequence('categori', 'cod'), 10)");
  tcadCat* f = Abrir();
  ASSERT_NE(f, nullptr);
  CategoriaAtual = 1;
  Nova(f, "Loja Norte");
  EXPECT_EQ(Estoque("Loja Norte"), QStringLiteral("11:11"));
  Nova(f, "Loja Sul", "3");
  EXPECT_EQ(Estoque("Loja Sul"), QStringLiteral("12:3"));
  CategoriaAtual = 0;
  Nova(f, "Depósito");
  EXPECT_EQ(Estoque("Depósito"), QStringLiteral("13:-"));
}

TEST_F(Categorias, ReticenciasSoEmEdicao) {
  tcadCat* f = Abrir();
  ASSERT_NE(f, nullptr);
  Nova(f, "Filial");
  dialogos.EsperarMensagem("É necessário clicar em editar antes de fazer a alteração.", 1);
  f->bDirFil->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select coalesce(dirfil, '') from categori where cat = 'Filial'"), QString());
  // Editing, the chosen folder is written and saved.
  QTemporaryDir pasta;
  f->nav->Edit();
  dialogos.EsperarArquivo("Escolha o diretório padrão da filial Filial", {pasta.path()});
  f->bDirFil->click();
  EXPECT_EQ(f->p->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Texto("select trim(dirfil) from categori where cat = 'Filial'"), pasta.path());
}

TEST_F(Categorias, DiretorioInexistentePergunta) {
  tcadCat* f = Abrir();
  ASSERT_NE(f, nullptr);
  const QString inexistente = QStringLiteral("/nao/existe/filial");
  // "Não": the record stays in edit, nothing written.
  dialogos.EsperarMensagem("Diretório Filial /nao/existe/filial inválido.", 2);
  EXPECT_THROW(Nova(f, "Filial A", {}, inexistente), tMeuErro);
  EXPECT_EQ(f->p->State(), TDataSetState::dsInsert);
  EXPECT_EQ(Contar("select count(*) from categori where cat = 'Filial A'"), 0);
  // "Sim" and a cancelled chooser: saved with the folder as typed.
  dialogos.EsperarMensagem("Diretório Filial não encontrada", 1).EsperarArquivo("Escolha o diretório", {});
  f->nav->Post();
  EXPECT_EQ(Texto("select trim(dirfil) from categori where cat = 'Filial A'"), inexistente);
  // "Sim" and a folder chosen: the chosen one is kept.
  QTemporaryDir pasta;
  dialogos.EsperarMensagem("Diretório Filial não encontrada", 1).EsperarArquivo("Escolha o diretório", {pasta.path()});
  Nova(f, "Filial B", {}, inexistente);
  EXPECT_EQ(Texto("select trim(dirfil) from categori where cat = 'Filial B'"), pasta.path());
  // An empty folder asks nothing.
  Nova(f, "Filial C");
  EXPECT_EQ(Contar("select count(*) from categori where cat = 'Filial C'"), 1);
}
// The installation's own sheets wrap the designed panel, which stays the
// first sheet and keeps saving.
TEST_F(Categorias, FolhasDaInstalacao) {
  TPerfil telas(QStringLiteral("\\ini\\telas.ini"));
  telas.WriteString("cadCat.layout.Pastas", "1", "Dados");
  telas.WriteString("cadCat.layout.Pastas", "2", "Filial");
  telas.WriteString("cadCat.layout", "eDirFil", "134,104,300,22,sbDad2");
  tcadCat* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_FALSE(f->Pastas.pgDad->isHidden());
  QStringList folhas;
  for (int i = 0; i < f->Pastas.pgDad->count(); ++i) folhas << f->Pastas.pgDad->tabText(i);
  EXPECT_EQ(folhas, (QStringList{"1 Dados", "2 Filial", "99 Novos Campos"}));
  // A designed control stays where the saved layout puts it.
  EXPECT_TRUE(f->Pastas.sbDad2->isAncestorOf(f->eDirFil));
  EXPECT_EQ(f->eDirFil->pos(), QPoint(134, 104));
  QAction* mi2 = f->findChild<QAction*>("mi2");
  ASSERT_NE(mi2, nullptr);
  mi2->trigger();
  EXPECT_EQ(f->Pastas.pgDad->currentIndex(), 1);
  Nova(f, "Matriz");
  EXPECT_EQ(Contar("select count(*) from categori where cat = 'Matriz'"), 1);
}

// Without sheets the designed panel fills the form alone.
TEST_F(Categorias, SemFolhasSoOPainel) {
  tcadCat* f = Abrir();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->Pastas.pgDad->isHidden());
  EXPECT_TRUE(f->Pastas.sbDad2->isAncestorOf(f->eDirFil));
}
// Opened by a look-up's "Inserir" (nothing searched, the table's key asked
// for): the category posted closes the register, which hands the look-up
// the new category's code and tells it it closed.
TEST_F(Categorias, AbertoPelaBuscaDevolveOCodigoDaCategoriaGravada) {
  Pg.gAbrirQuem = QStringLiteral("CadCat");
  Pg.gAbrirInserir = true;
  Pg.gCampoProcurado = QStringLiteral("Categori.Cod");
  Pg.gValorProcurado.clear();
  Pg.gFechouCadastro = false;
  tcadCat* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->p->State(), TDataSetState::dsInsert);
  f->p->FieldByName("Cat")->SetAsString("Loja Oeste");
  f->nav->Post();
  for (int i = 0; i < 20 && !Pg.gFechouCadastro; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_TRUE(Pg.gFechouCadastro);
  EXPECT_EQ(Pg.gValorProcurado, Texto(QStringLiteral("select cod::text from categori where cat = 'Loja Oeste'")));
  Pg.gAbrirInserir = false;
  Pg.gCampoUsadoFind.clear();
  Pg.gValorProcurado.clear();
}

}  // namespace
