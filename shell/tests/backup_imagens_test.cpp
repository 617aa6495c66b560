// test-label: db
// "Backup imagens" of the main menu: the pictures copied into the chosen
// folder and the date kept in the config table.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/relogio.h"
#include "shell/menu_principal.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {
class BackupImagensTeste : public BancoTesteVazio {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    conexao->ExecSQL("create table config (con text, val text)");
    Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 8, 9), QTime(10, 0)); });
    QDir().mkpath(pasta_.Arquivo("img/produtos"));
    for (const char* nome : {"img/logo.bmp", "img/produtos/001.jpg"}) {
      QFile f(pasta_.Arquivo(nome));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(nome);
    }
    CriarMenuPrincipal(janela_);
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    BancoTeste::TearDown();
  }
  QAction* Item() const { return janela_.findChild<QAction*>("Backupimagens1"); }

  PastaTeste pasta_;
  QTemporaryDir destino_;
  QMainWindow janela_;
};
}  // namespace

TEST_F(BackupImagensTeste, CopiaAsFigurasEGuardaAData) {
  ASSERT_NE(Item(), nullptr);
  DialogosRoteiro dialogos;
  dialogos.EsperarArquivo("Selecione onde salvar backup imagens", {destino_.path()})
      .EsperarMensagem("Backup concluído", 1);
  Item()->trigger();
  QFile copia(destino_.filePath("Backup_Imagens/produtos/001.jpg"));
  ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
  EXPECT_EQ(copia.readAll(), "img/produtos/001.jpg");
  EXPECT_EQ(Texto("select val from config where con = 'DatUltBacIma'"), "09/08/2024");
}

TEST_F(BackupImagensTeste, CanceladoNadaFaz) {
  DialogosRoteiro dialogos;
  dialogos.EsperarArquivo("Selecione onde salvar backup imagens", {});
  Item()->trigger();
  EXPECT_TRUE(QDir(destino_.path()).isEmpty());
  EXPECT_EQ(Contar("select count(*) from config"), 0);
}
