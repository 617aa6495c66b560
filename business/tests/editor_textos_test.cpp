// The text editor runs as an argument vector: the file name is one
// argument, whatever it holds.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "business/configuracao.h"
#include "business/editor_textos.h"

namespace {

class EditorTextosTeste : public ::testing::Test {
protected:
  void TearDown() override { EditorTextos.clear(); }
};

TEST_F(EditorTextosTeste, ArquivoEhUmArgumentoSo) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath("nota fiscal; touch $(echo x).txt");
  EditorTextos = "\"touch\"";   // quoted as a program path with blanks would be
  ASSERT_TRUE(AbrirNoEditorTextos(arquivo));
  for (int i = 0; i < 100 && !QFile::exists(arquivo); ++i) QThread::msleep(20);
  EXPECT_TRUE(QFile::exists(arquivo));
  EXPECT_FALSE(QFile::exists(pasta.filePath("x.txt")));
}

TEST_F(EditorTextosTeste, SemComandoOuProgramaInexistente) {
  EditorTextos = "";
  EXPECT_FALSE(AbrirNoEditorTextos("/tmp/a.txt"));
  EditorTextos = "/nao/existe/editor --novo";
  EXPECT_FALSE(AbrirNoEditorTextos("/tmp/a.txt"));
}

}  // namespace
