// test-label: db
// "Opções": the receivables' fine and interest changed in the options
// dialog are written to the operation log with their previous value.
#include "shell/opcoes.h"

#include <QWidget>
#include <gtest/gtest.h>

#include "foundation/geral/tests/banco_geral.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "testsupport/dialogos_roteiro.h"

namespace {
class OpcoesTeste : public BancoGeral {
protected:
  static QString Config() { return ResolverCaminho("\\ini\\config.ini"); }
  static void Gravar(const char* chave, const char* valor) { GravarValorIni(Config(), "Geral", chave, valor); }
  // Opens the options; while the dialog is open the keys get the values given.
  void AbrirMudando(std::vector<std::pair<const char*, const char*>> mudancas, DialogosRoteiro& dialogos) {
    dialogos.EsperarModal("tgetCon", [mudancas](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), "Opções");   // the menu item's caption: the section has none
      for (const auto& [chave, valor] : mudancas) Gravar(chave, valor);
      return 2;
    });
    AbrirOpcoes();
  }
};
}  // namespace

TEST_F(OpcoesTeste, ChangedFineIsLoggedWithItsPreviousValue) {
  Gravar("MultaRec", "2");
  Gravar("JuroMesRec", "1");
  DialogosRoteiro dialogos;
  AbrirMudando({{"MultaRec", "2.5"}}, dialogos);
  ASSERT_EQ(Contar("select count(*) from log"), 1);
  EXPECT_EQ(Texto("select tipmov from log"), "Config");
  EXPECT_EQ(Texto("select codmov::text from log"), "1");
  EXPECT_EQ(Texto("select ope from log"), "Alterou");
  EXPECT_EQ(Texto("select camalt from log"), "MultaRec");
  EXPECT_EQ(Texto("select conant from log"), "2");
}

TEST_F(OpcoesTeste, NothingChangedWritesNothing) {
  Gravar("MultaRec", "2");
  DialogosRoteiro dialogos;
  AbrirMudando({}, dialogos);
  EXPECT_EQ(Contar("select count(*) from log"), 0);
}

TEST_F(OpcoesTeste, UnreadableValueCountsAsZero) {
  Gravar("JuroMesRec", "abc");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Erro ao carregar Valor do Juro do Receber", 1);
  AbrirMudando({{"JuroMesRec", "1.5"}}, dialogos);
  ASSERT_EQ(Contar("select count(*) from log"), 1);
  EXPECT_EQ(Texto("select camalt from log"), "JuroMesRec");
  EXPECT_EQ(Texto("select conant from log"), "0");
}
