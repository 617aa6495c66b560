// test-label: db
// Every window of the main menu, opened from its row: a fresh
// installation, the twin forms, the modules on.
#include "app/tests/janelas_teste.h"

namespace {

TEST_F(JanelasDoMenu, CadaJanelaDoMenuPrincipal) {
  passada = QStringLiteral("instalação nova");
  Iniciar();
  if (HasFatalFailure()) return;
  ConferirJanelaPrincipal();
  ConferirMenu(false);
  Relatar();
}

// The twin forms a config-table key chooses ("NfeNew" "1": the newer sales
// and invoice forms), each opened from its row.
TEST_F(JanelasDoMenu, CadaJanelaGemeaDoMenuPrincipal) {
  passada = QStringLiteral("gêmeas");
  Iniciar();
  if (HasFatalFailure()) return;
  for (const ItemMenuPrincipal& item : ItensMenuPrincipal())
    if (*item.gemeo) GravarTabelaConfig(QString::fromUtf8(item.gemeo), QStringLiteral("1"));
  ConferirMenu(true, [](const ItemMenuPrincipal& item) { return *item.gemeo != 0; });
  Relatar();
}

// With the modules on, the rows and panels they show; the rows hidden in
// the window's design (the payment and receipt kinds) opened as well.
TEST_F(JanelasDoMenu, CadaJanelaComOsModulosLigados) {
  passada = QStringLiteral("módulos ligados");
  LigarModulos();
  if (HasFatalFailure()) return;
  Iniciar();
  if (HasFatalFailure()) return;
  ConferirJanelaPrincipal();
  ConferirMenu(true);
  Relatar();
}

}  // namespace
