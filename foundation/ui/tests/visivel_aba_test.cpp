// test-label: gui
// A control on a tab not showing still belongs to the window; one hidden
// (or inside a hidden panel) does not, shown or not shown yet.
#include "foundation/ui/visivel_aba.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// A window with two filter tabs, a box on each.
struct DuasAbas {
  QWidget janela;
  QTabWidget* abas = new QTabWidget(&janela);
  QWidget* primeira = new QWidget;
  QWidget* segunda = new QWidget;
  QLineEdit* naPrimeira = new QLineEdit(primeira);
  QLineEdit* naSegunda = new QLineEdit(segunda);
  DuasAbas() {
    abas->addTab(primeira, QStringLiteral("Filtro Padrão"));
    abas->addTab(segunda, QStringLiteral("Outros Filtros"));
  }
};
}  // namespace

TEST(OferecidoNaJanela, AbaEscondidaNaoTiraOControle) {
  for (bool mostrada : {false, true}) {
    SCOPED_TRACE(mostrada);
    DuasAbas j;
    auto* escondido = new QLineEdit(j.segunda);
    escondido->setVisible(false);
    auto* painel = new QWidget(j.segunda);
    auto* noPainel = new QLineEdit(painel);
    painel->hide();
    if (mostrada) j.janela.show();
    j.abas->setCurrentIndex(0);
    EXPECT_FALSE(j.naSegunda->isVisible());
    EXPECT_TRUE(OferecidoNaJanela(j.naPrimeira, &j.janela));
    EXPECT_TRUE(OferecidoNaJanela(j.naSegunda, &j.janela));
    EXPECT_FALSE(OferecidoNaJanela(escondido, &j.janela));
    EXPECT_FALSE(OferecidoNaJanela(noPainel, &j.janela));
  }
}

// A tab hidden by its switch, or taken out, takes its controls with it,
// whether or not its page is the one showing.
TEST(OferecidoNaJanela, AbaOcultaOuRetiradaTiraOControle) {
  enum class Aba { Oculta, Retirada };
  for (Aba aba : {Aba::Oculta, Aba::Retirada})
    for (bool atual : {false, true}) {
      SCOPED_TRACE(testing::Message() << (aba == Aba::Oculta ? "oculta" : "retirada") << " atual " << atual);
      DuasAbas j;
      j.janela.show();
      j.abas->setCurrentIndex(atual ? 1 : 0);
      if (aba == Aba::Oculta)
        j.abas->setTabVisible(1, false);
      else
        j.abas->removeTab(1);
      EXPECT_FALSE(OferecidoNaJanela(j.naSegunda, &j.janela));
      EXPECT_TRUE(OferecidoNaJanela(j.naPrimeira, &j.janela));
    }
}
