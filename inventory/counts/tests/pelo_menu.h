#pragma once
// The main window as the start-up leaves it, for the count's forms opened as
// a person opens them: its menu item chosen.
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <functional>

#include "foundation/geral/criar_formulario.h"
#include "foundation/ui/form.h"
#include "shell/despachante.h"
#include "shell/menu_principal.h"
#include "testsupport/menu_teste.h"

// Runs the menu item caminho (which must be there and visible) from a shown
// main window and hands acao its MDI area; forms left open are freed
// afterwards and the previous MDI area put back.
inline void AbrirPeloMenuPrincipal(const QStringList& caminho, const std::function<void(QMdiArea&)>& acao) {
  QMainWindow janela;
  auto* area = new QMdiArea;
  QMdiArea* anterior = AreaMdi();
  janela.setCentralWidget(area);
  DefinirAreaMdi(area);
  janela.show();
  {
    Despachante despachante(janela);
    CriarMenuPrincipal(janela);
    QAction* comando = AcaoDoMenu(janela, caminho);
    EXPECT_NE(comando, nullptr);
    if (comando) {
      EXPECT_TRUE(comando->isVisible());
      comando->trigger();
      acao(*area);
    }
    for (TForm* form : FormulariosDaAplicacao()) delete form;
  }
  DefinirAreaMdi(anterior);
}
