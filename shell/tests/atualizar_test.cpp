// The version step and the names in the update's package names.
#include "shell/atualizar.h"

#include <gtest/gtest.h>

#include "foundation/db/tests/qstring_gtest.h"

namespace {
TEST(CalcularVersao, PassoSobreAVersaoEmExecucao) {
  const struct {
    const char* versao;
    int passo;
    const char* esperada;
  } casos[] = {
      {"5.2", 0, "5.2"}, {"5.2", 1, "5.3"}, {"5.2", 2, "5.4"},
      {"5.9", 1, "6.0"}, {"5.8", 2, "6.0"},
      {"5.9", 2, "5.11"},   // only exactly 10 carries
  };
  for (const auto& c : casos)
    EXPECT_EQ(CalcularVersao(c.versao, c.passo), QString(c.esperada)) << c.versao << " + " << c.passo;
}

TEST(NomesDoPrograma, PadraoEOutrosExecutaveis) {
  const struct {
    const char* executavel;
    const char* novaVersao;
    const char* correcoes;
  } casos[] = {
      {"norvela.exe", "norvel", "Norvel"},
      {"NORVELA.EXE", "NORVEL", "Norvel"},
      {"norvel", "norvel", "Norvel"},
      {"loja.exe", "loja", "loja"},
      {"norvelabc", "norvelabc", "norvelabc"},
  };
  for (const auto& c : casos) {
    const NomesPacote n = NomesDoPrograma(c.executavel);
    EXPECT_EQ(n.novaVersao, QString(c.novaVersao)) << c.executavel;
    EXPECT_EQ(n.correcoes, QString(c.correcoes)) << c.executavel;
  }
}
}  // namespace
