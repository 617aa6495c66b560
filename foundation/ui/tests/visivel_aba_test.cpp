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
