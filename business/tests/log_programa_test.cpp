// The program log in the working folder, only with "/L".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "business/log_programa.h"

namespace {

class LogPrograma : public ::testing::Test {
protected:
  void SetUp() override {
    anterior = QDir::currentPath();
    QDir::setCurrent(pasta.path());
  }
  void TearDown() override {
    DefinirLogPrograma(false);
    QDir::setCurrent(anterior);
  }
  QByteArray Log() {
    QFile f(pasta.filePath("norvel.log"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
  }
  QTemporaryDir pasta;
  QString anterior;
};

TEST_F(LogPrograma, SemBarraLNadaEscreve) {
  GravarLog("linha", true);
  EXPECT_EQ(Log(), "<ausente>");
}

TEST_F(LogPrograma, AcrescentarSemArquivoPerdeALinha) {
  DefinirLogPrograma(true);
  GravarLog("perdida");
  EXPECT_EQ(Log(), "<ausente>");
  GravarLog("início", true);
  GravarLog("segunda");
  EXPECT_EQ(Log(), QByteArray("início\r\nsegunda\r\n"));
  GravarLog("nova", true);
  EXPECT_EQ(Log(), QByteArray("nova\r\n"));
}

TEST_F(LogPrograma, ErroDeArquivoEhEngolido) {
  DefinirLogPrograma(true);
  QDir().mkdir(pasta.filePath("norvel.log"));   // a folder where the file should be
  EXPECT_NO_THROW(GravarLog("x", true));
  EXPECT_NO_THROW(GravarLog("y"));
  EXPECT_TRUE(QFileInfo(pasta.filePath("norvel.log")).isDir());   // left as it was
}

}  // namespace
