#pragma once
// The receivables list reached as a person does: the main menu opens the
// register, "C&onsultas" opens the list, the test works on it; the dialogs
// are answered as the test says.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <functional>

#include "finance/receivables/cadrec.h"
#include "finance/receivables/relrec.h"
#include "finance/receivables/tests/cadrec_pelo_menu.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"

class RelRecPeloMenu : public CadRecPeloMenu {
protected:
  void SetUp() override {
    CadRecPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    PastaArquivosTemporarios = pasta->Caminho();
  }
  void TearDown() override {
    Relogio::DefinirDormir({});
    CadRecPeloMenu::TearDown();
  }
  // Opens the register from the main menu, presses "C&onsultas" and runs
  // acao on the list; the list then ends with the result acao returns.
  // aoAbrir scripts the dialogs the list shows as it opens (the user has
  // the right to apply the list at once).
  void NaLista(std::function<int(TRelRec&)> acao, std::function<void(TcadRec&)> depois = {},
               std::function<void()> aoAbrir = {}) {
    dialogos.EsperarModal("TcadRec", [this, depois](QWidget& w) {
      auto& cadastro = dynamic_cast<TcadRec&>(w);
      QApplication::setActiveWindow(&w);
      QCoreApplication::processEvents();
      EXPECT_TRUE(cadastro.BitBtn7->isVisibleTo(&cadastro));
      cadastro.BitBtn7->click();
      if (depois) depois(cadastro);
      return int(mrCancel);
    });
    if (aoAbrir) aoAbrir();
    dialogos.EsperarModal("RelRec", [acao](QWidget& w) {
      auto& lista = dynamic_cast<TRelRec&>(w);
      EXPECT_EQ(lista.windowTitle(), QStringLiteral("Relatório de Receitas"));
      return acao(lista);
    });
    Abrir();
  }
};

