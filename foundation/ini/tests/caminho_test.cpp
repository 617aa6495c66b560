// Paths of the program folder found without regard to case.
#include <gtest/gtest.h>

#include <QDir>

#include "foundation/ini/caminho.h"
#include "foundation/ini/tests/bytes_arquivo.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/pasta_teste.h"

namespace {

class CaminhoTeste : public ::testing::Test {
protected:
  void SetUp() override {
    QDir(pasta.Caminho()).mkpath("NFe/Xml/Recebidos");
    EscreverBytes(pasta.Arquivo("ini/tabtst.ini"), "x");
    EscreverBytes(pasta.Arquivo("NFe/Xml/Recebidos/Nota.XML"), "x");
  }
  QString P(const QString& relativo) const { return pasta.Arquivo(relativo); }
  PastaTeste pasta;
};

TEST_F(CaminhoTeste, ResolveSemConsiderarCaixa) {
  struct Caso { const char* pedido; QString esperado; };
  const Caso casos[] = {
      {"\\ini\\tabtst.ini", P("ini/tabtst.ini")},                           // as written
      {"\\ini\\TabTst.ini", P("ini/tabtst.ini")},                           // file in other case
      {"\\INI\\TABTST.INI", P("ini/tabtst.ini")},                           // folder too
      {"\\nfe\\XML\\recebidos\\nota.xml", P("NFe/Xml/Recebidos/Nota.XML")}, // nested folders
      {"\\Ini\\Novo.ini", P("ini/Novo.ini")},                               // new file: caller's case
      {"\\nfe\\xml\\Novos\\A.xml", P("NFe/Xml/Novos/A.xml")},               // new folder below existing ones
  };
  for (const Caso& c : casos) EXPECT_EQ(ResolverCaminho(QString::fromUtf8(c.pedido)), c.esperado) << c.pedido;
}

TEST_F(CaminhoTeste, PastaSistemaEscritaPeloChamadorComBarrasInvertidas) {
  EXPECT_EQ(ResolverCaminho(PastaSistema + "\\ini\\TABTST.ini"), P("ini/tabtst.ini"));
  EXPECT_EQ(ResolverCaminho(PastaSistema + "/ini/config.ini"), P("ini/config.ini"));
}

TEST_F(CaminhoTeste, NomeExatoVenceQuandoHaDoisEmCaixasDiferentes) {
  EscreverBytes(P("ini/TabTst.ini"), "y");
  EXPECT_EQ(ResolverCaminho("\\ini\\TabTst.ini"), P("ini/TabTst.ini"));
  EXPECT_EQ(ResolverCaminho("\\ini\\tabtst.ini"), P("ini/tabtst.ini"));
  // Neither written exactly: the first in name order.
  EXPECT_EQ(ResolverCaminho("\\ini\\TABTST.ini"), P("ini/TabTst.ini"));
}

TEST(Caminho, SemPastaSistemaBarraInicialEAPastaDeTrabalho) {
  const QString antiga = PastaSistema;
  PastaSistema.clear();
  EXPECT_EQ(ResolverCaminho("\\ini\\naoexiste-xyz.ini"), "ini/naoexiste-xyz.ini");
  PastaSistema = antiga;
}

}  // namespace
