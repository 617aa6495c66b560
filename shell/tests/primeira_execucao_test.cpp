// test-label: db
// The first run of a fresh installation: an empty database and a program
// folder laid out as run.sh lays it, the main window assembled with every
// start-up step of the shell, and the first login.  Nothing asks or warns;
// the invoice-request monitor finds its folder and the Num Lock step of the
// tick acts for the user who keeps it on.
#include <gtest/gtest.h>

#include "shell/monitor_requisicoes.h"
#include "shell/temporizadores.h"
#include "shell/tique.h"
#include "shell/tests/janela_programa.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class PrimeiraExecucao : public JanelaPrograma {
protected:
  void SetUp() override {
    JanelaPrograma::SetUp();
    DefinirNumLock([this] { ++numLock; });
  }
  void TearDown() override {
    DefinirNumLock({});
    JanelaPrograma::TearDown();
  }
  int numLock = 0;
};

TEST_F(PrimeiraExecucao, ChegaAJanelaPrincipalSemMensagem) {
  DialogosRoteiro dialogos;   // nothing may ask or warn
  EXPECT_TRUE(Iniciar());
  for (const auto& p : dialogos.Pedidos()) ADD_FAILURE() << p.titulo.toStdString() << ": " << p.texto.toStdString();
  EXPECT_TRUE(MonitorRequisicoesLigado(janela));
  ASSERT_NE(TemporizadoresDe(janela), nullptr);
  TemporizadoresDe(janela)->Timer1Timer();
  EXPECT_EQ(numLock, 1);   // the right TraNumLoc, granted by default
}

}  // namespace
