#pragma once
// The receivables list reached as a person does: the main menu opens the
// register, "Co&nsultas" opens the list, the test works on it; the dialogs
// are answered as the test says.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <initializer_list>

#include "finance/receivables/cadrec.h"
#include "finance/receivables/relrec.h"
#include "finance/receivables/tests/cadrec_pelo_menu.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid_new.h"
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
  // Opens the register from the main menu, presses "Co&nsultas" and runs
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
  // Every instalment listed ("Todas", the slow-query question answered).
  void ListarTodas(TRelRec& l) {
    dialogos.EsperarMensagem(QStringLiteral("demorará alguns minutos"), 1);
    l.rbTod->click();
    l.BitBtn1->click();
  }
  // The list keeps its situation for the next opening: back to "À Receber".
  static int Fechar(TRelRec& l) {
    l.rbApa->click();
    return int(mrCancel);
  }
  // Ticks the rows with the space bar, as a person does.
  static void Marcar(TRelRec& l, std::initializer_list<int> codigos) {
    for (int c : codigos) {
      ASSERT_TRUE(l.cdLis->Locate(QStringLiteral("Cod"), c)) << c;
      QTest::keyClick(l.dgnLis, Qt::Key_Space);
    }
  }
};

