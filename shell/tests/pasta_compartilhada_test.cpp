// The program folder seen as a network share: written so, or under a CIFS
// mount of the share; and whether that share is this computer's own.
#include "shell/pasta_compartilhada.h"

#include <gtest/gtest.h>

namespace {
const QString kMontagens =
    "/dev/sda1 / ext4 rw,relatime 0 0\n"
    "proc /proc proc rw 0 0\n"
    "//ESTACAO1/sistema /mnt/sis cifs rw,vers=3.0 0 0\n"
    "//SERVIDOR/dados /mnt/sis/dados cifs rw 0 0\n"
    "//Estacao1/Meus\\040Programas /mnt/meus\\040programas cifs rw 0 0\n"
    "servidor:/export /mnt/nfs nfs4 rw 0 0\n"
    "//ESTACAO1/raiz/ /mnt/raiz cifs rw 0 0\n";

TEST(FormaCompartilhada, PontoDeMontagemDaLugarAoCompartilhamento) {
  const std::pair<const char*, const char*> casos[] = {
      {"/mnt/sis/norvel", "//ESTACAO1/sistema/norvel"},
      {"/mnt/sis", "//ESTACAO1/sistema"},
      {"/mnt/sis/dados/norvel", "//SERVIDOR/dados/norvel"},  // the deepest mount decides
      {"/mnt/sistema2/norvel", "/mnt/sistema2/norvel"},      // a name that only begins alike
      {"/mnt/meus programas/norvel", "//Estacao1/Meus Programas/norvel"},
      {"/mnt/nfs/norvel", "/mnt/nfs/norvel"},  // only SMB shares are written //host/share
      {"/mnt/raiz/norvel", "//ESTACAO1/raiz/norvel"},
      {"/opt/norvel", "/opt/norvel"},
      {"//ESTACAO1/sistema/norvel", "//ESTACAO1/sistema/norvel"},
      {"\\\\ESTACAO1\\sistema\\norvel", "//ESTACAO1/sistema/norvel"},
  };
  for (const auto& [pasta, forma] : casos) EXPECT_EQ(FormaCompartilhada(pasta, kMontagens), forma) << pasta;
}

TEST(PastaDoComputador, CompartilhamentoDesteComputador) {
  struct Caso {
    const char* pasta;
    const char* computador;
    bool proprio;
  };
  const Caso casos[] = {
      {"/mnt/sis/norvel", "estacao1", true},
      {"/mnt/sis/norvel", "ESTACAO", false},
      {"/mnt/sis/dados/norvel", "estacao1", false},
      {"/mnt/meus programas", "Estacao1", true},
      {"/opt/norvel", "estacao1", false},
      {"//estacao1/sistema", "ESTACAO1", true},
      {"//estacao1", "ESTACAO1", false},  // no share after the name
      {"/mnt/sis/norvel", "", false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(PastaDoComputador(c.pasta, c.computador, kMontagens), c.proprio) << c.pasta << " " << c.computador;
}
}  // namespace
