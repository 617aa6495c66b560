// test-label: gui
// A control on a tab not showing still belongs to the window; one hidden
// (or inside a hidden panel) does not, shown or not shown yet.
#include "foundation/ui/visivel_aba.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(OferecidoNaJanela, AbaEscondidaNaoTiraOControle) {
  for (bool mostrada : {false, true}) {
    SCOPED_TRACE(mostrada);
    QWidget janela;
    auto* abas = new QTabWidget(&janela);
    auto* primeira = new QWidget;
    auto* segunda = new QWidget;
    abas->addTab(primeira, QStringLiteral("Filtro Padrão"));
    abas->addTab(segunda, QStringLiteral("Outros Filtros"));
    auto* naPrimeira = new QLineEdit(primeira);
    auto* naSegunda = new QLineEdit(segunda);
    auto* escondido = new QLineEdit(segunda);
    escondido->setVisible(false);
    auto* painel = new QWidget(segunda);
    auto* noPainel = new QLineEdit(painel);
    painel->hide();
    if (mostrada) janela.show();
    abas->setCurrentIndex(0);
    EXPECT_FALSE(naSegunda->isVisible());
    EXPECT_TRUE(OferecidoNaJanela(naPrimeira, &janela));
    EXPECT_TRUE(OferecidoNaJanela(naSegunda, &janela));
    EXPECT_FALSE(OferecidoNaJanela(escondido, &janela));
    EXPECT_FALSE(OferecidoNaJanela(noPainel, &janela));
  }
}

// A tab hidden by its switch, or taken out, takes its controls with it,
// whether or not its page is the one showing.
TEST(OferecidoNaJanela, AbaOcultaOuRetiradaTiraOControle) {
  enum class Aba { Oculta, Retirada };
  for (Aba aba : {Aba::Oculta, Aba::Retirada})
    for (bool atual : {false, true}) {
      SCOPED_TRACE(testing::Message() << (aba == Aba::Oculta ? "oculta" : "retirada") << " atual " << atual);
      QWidget janela;
      auto* abas = new QTabWidget(&janela);
      auto* padrao = new QWidget;
      auto* outros = new QWidget;
      abas->addTab(padrao, QStringLiteral("Filtro Padrão"));
      abas->addTab(outros, QStringLiteral("Outros Filtros"));
      auto* naPadrao = new QLineEdit(padrao);
      auto* naOutros = new QLineEdit(outros);
      janela.show();
      abas->setCurrentIndex(atual ? 1 : 0);
      if (aba == Aba::Oculta)
        abas->setTabVisible(1, false);
      else
        abas->removeTab(1);
      EXPECT_FALSE(OferecidoNaJanela(naOutros, &janela));
      EXPECT_TRUE(OferecidoNaJanela(naPadrao, &janela));
    }
}
