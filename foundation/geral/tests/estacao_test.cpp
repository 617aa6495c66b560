// The workstation's name and address, and the lookup exchange file written
// for the outside screens program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>

#include "foundation/geral/banco.h"
#include "foundation/ini/perfil.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/pasta_teste.h"

namespace {

TEST(Estacao, NomeDoComputadorComAteQuinzeCaracteres) {
  const QString nome = RetornaNomeComputador();
  EXPECT_LE(nome.size(), 15);
  EXPECT_EQ(nome, QSysInfo::machineHostName().left(15));
}

TEST(Estacao, IpEmQuatroNumerosOuVazio) {
  const QString ip = RetornaIpComputador();
  if (ip.isEmpty()) GTEST_SKIP() << "o nome desta máquina não resolve para um endereço IPv4";
  EXPECT_TRUE(QRegularExpression(R"(^\d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3}$)").match(ip).hasMatch()) << ip.toStdString();
}

class Comunicacao : public ::testing::Test {
protected:
  void SetUp() override {
    anterior = QDir::currentPath();
    QDir::setCurrent(trabalho.path());
    pg = Pg;
    Pg.gAbrirQuem = "CadCli";
    Pg.gValorProcurado = "123";
    Pg.gFechouCadastro = true;
    Pg.gAbrirInserir = false;
  }
  void TearDown() override {
    QDir::setCurrent(anterior);
    Pg = pg;
  }
  QString Arquivo() const { return pasta.Arquivo("ini/comunica.ini"); }
  PastaTeste pasta;
  QTemporaryDir trabalho;
  QString anterior;
  tPg pg;
};

TEST_F(Comunicacao, SemABibliotecaDeTelasNadaEGravado) {
  GravarComunicacao();
  EXPECT_FALSE(QFile::exists(Arquivo()));
}

TEST_F(Comunicacao, ComABibliotecaGravaOsCamposDaBusca) {
  QFile dll(trabalho.filePath("Telas.DLL"));   // found without regard to case
  ASSERT_TRUE(dll.open(QIODevice::WriteOnly));
  dll.close();
  GravarComunicacao();
  TPerfil ini("\\ini\\comunica.ini");
  EXPECT_EQ(ini.ReadSectionValues("geral"),
            QStringList({"AbrirQuem=CadCli", "ValorProcurado=123", "FechouCadastro=1", "AbrirInserir=0"}));
}

}  // namespace
