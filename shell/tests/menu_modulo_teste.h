#pragma once
// A main-menu row under "Produção" follows the production module: with the
// module off neither the menu nor the row is seen, with it on both are.
// `ligarProducao` switches the module the way the fixture keeps it.
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QStringList>
#include <functional>

#include "shell/despachante.h"
#include "shell/menu_modulos.h"
#include "shell/menu_principal.h"
#include "testsupport/menu_teste.h"

inline void VerificarLinhaSegueModuloProducao(const std::function<void(bool)>& ligarProducao, const QStringList& linha) {
  for (bool ligado : {false, true}) {
    SCOPED_TRACE(ligado);
    ligarProducao(ligado);
    QMainWindow janela;
    Despachante despachante(janela);
    CriarMenuPrincipal(janela);
    AplicarModulosMenu(janela);
    QAction* producao = AcaoDoMenu(janela, {linha.first()});
    QAction* acao = AcaoDoMenu(janela, linha);
    ASSERT_NE(producao, nullptr);
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(producao->isVisible() && acao->isVisible(), ligado);
  }
}
