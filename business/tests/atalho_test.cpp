// Desktop shortcuts written as desktop entries and read back.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "business/atalho.h"
#include "foundation/arquivos/atalho.h"
#include "foundation/erros.h"

namespace {

class Atalho : public ::testing::Test {
protected:
  void SetUp() override {
    anterior = qgetenv("XDG_DESKTOP_DIR");
    qputenv("XDG_DESKTOP_DIR", desktop.path().toUtf8());
  }
  void TearDown() override { anterior.isNull() ? qunsetenv("XDG_DESKTOP_DIR") : qputenv("XDG_DESKTOP_DIR", anterior); }
  QByteArray Ler(const QString& nome) {
    QFile f(desktop.filePath(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir desktop;
  QByteArray anterior;
};

TEST_F(Atalho, EntradaComArgumentosEmVetor) {
  CriarAtalhoAreaTrabalho("/opt/loja nova/norvel", "--pasta \"/srv/a b\" /L", "/opt/loja nova", "Loja");
  EXPECT_EQ(Ler("Loja.desktop"), QByteArray("[Desktop Entry]\nType=Application\nName=Loja\n"
                                            "Exec=\"/opt/loja nova/norvel\" \"--pasta\" \"/srv/a b\" \"/L\"\n"
                                            "Path=/opt/loja nova\nTerminal=false\n"));
  EXPECT_TRUE(QFile::permissions(desktop.filePath("Loja.desktop")) & QFileDevice::ExeOwner);
  EXPECT_EQ(ObterDestinoAtalho(desktop.filePath("Loja.desktop")), "/opt/loja nova/norvel");
}

TEST_F(Atalho, CaracteresEspeciaisNaoViramComando) {
  const QString alvo = "/opt/x$(rm -rf ~)/a\"b\\c%d";
  CriarAtalhoAreaTrabalho(alvo, "", "/", "Estranho");
  EXPECT_TRUE(Ler("Estranho.desktop").contains("Exec=\"/opt/x\\\\$(rm -rf ~)/a\\\\\"b\\\\\\\\c%%d\"\n"));
  EXPECT_EQ(ObterDestinoAtalho(desktop.filePath("Estranho.desktop")), alvo);
}

TEST_F(Atalho, SubstituiOExistente) {
  CriarAtalhoAreaTrabalho("/a/velho", "", "/a", "Loja");
  CriarAtalhoAreaTrabalho("/b/novo", "", "/b", "Loja");
  EXPECT_EQ(ObterDestinoAtalho(desktop.filePath("Loja.desktop")), "/b/novo");
}

TEST_F(Atalho, PastaInexistenteFalha) {
  qputenv("XDG_DESKTOP_DIR", desktop.filePath("nao/existe").toUtf8());
  EXPECT_THROW(CriarAtalhoAreaTrabalho("/a", "", "/", "X"), EArquivo);
}

TEST_F(Atalho, ArquivoQueNaoEhEntradaNaoTemDestino) {
  QFile f(desktop.filePath("texto.desktop"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[Outra]\nExec=/bin/sh\n");
  f.close();
  EXPECT_EQ(ObterDestinoAtalho(desktop.filePath("texto.desktop")), "");
}

}  // namespace
