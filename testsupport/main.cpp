// Test entry: the program's application object on an offscreen platform, a
// dialog seam that fails any dialog a test did not script, then every test;
// at the end, the wait for the drops of the test databases.
#include <gtest/gtest.h>

#include "foundation/ui/aplicacao.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // The fonts the tests see are the project's own (testsupport/fontes), not
  // the machine's: recorded layouts hold positions taken from font metrics.
  // Fontconfig reads this when the application object loads the fonts.
  qputenv("FONTCONFIG_FILE", SISTEMA_FONTES "/testsupport/fontes/fonts.conf");
  Aplicacao app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  DialogosRoteiro semDialogos;
  const int resultado = RUN_ALL_TESTS();
  return ConcluirBancosTeste() ? resultado : 1;
}
