// test-label: gui
// Menu items as components: created in place, found by name, hints, and
// click handlers that can be told apart and rebound.
#include "foundation/ui/menu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/form.h"

TEST(Menu, ItemsAreNamedComponentsOfTheForm) {
  TForm f;
  auto* barra = new QMenuBar(&f);
  barra->setObjectName("MainMenu1");
  QMenu* arquivo = CriarSubmenu(barra, "Arquivo1", "&Arquivo");
  QAction* sair = CriarItem(arquivo, "Sair1", "&Sair");
  QAction* abrir = CriarItem(arquivo, "Abrir1", "A&brir", 0);
  QMenu* editar = CriarSubmenu(barra, "Editar1", "&Editar", 0);
  CriarSeparador(arquivo);
  EXPECT_EQ(Componente<QAction>(&f, "sair1"), sair);
  EXPECT_EQ(Componente<QMenu>(&f, "ARQUIVO1"), arquivo);
  EXPECT_EQ(FormularioDe(sair), &f);
  EXPECT_EQ(PosicaoNoMenu(abrir), 0);
  EXPECT_EQ(PosicaoNoMenu(sair), 1);
  EXPECT_EQ(PosicaoNoMenu(arquivo), 1);
  EXPECT_EQ(PosicaoNoMenu(editar), 0);
  EXPECT_EQ(MenuDaEntrada(sair), arquivo);
  EXPECT_EQ(MenuDaEntrada(arquivo->menuAction()), barra);
  EXPECT_EQ(EntradasDoMenu(arquivo).size(), 3);
  EXPECT_TRUE(EntradasDoMenu(arquivo).last()->isSeparator());
}

TEST(Menu, HintKeepsTheWholeTextAndShowsItsLongPart) {
  QAction a(nullptr);
  DefinirDica(&a, "nom,cliente|Procura pelo nome");
  EXPECT_EQ(Dica(&a), "nom,cliente|Procura pelo nome");
  EXPECT_EQ(a.statusTip(), "Procura pelo nome");
  DefinirDica(&a, "Só uma dica");
  EXPECT_EQ(a.statusTip(), "Só uma dica");
  QMenu m;
  DefinirDica(&m, "curta|");
  EXPECT_EQ(Dica(&m), "curta|");
  EXPECT_EQ(m.menuAction()->statusTip(), "");
}

// A control shows the short part as its tooltip and the long one in the
// footer, as the navigator's buttons do; the "|" itself never shows.
TEST(Menu, HintOfAControlSplitsIntoTooltipAndStatusTip) {
  QWidget botao;
  DefinirDica(&botao, "Novo|Insere novo Locatario");
  EXPECT_EQ(Dica(&botao), "Novo|Insere novo Locatario");
  EXPECT_EQ(botao.toolTip(), "Novo");
  EXPECT_EQ(botao.statusTip(), "Insere novo Locatario");
  DefinirDica(&botao, "Status do cadastro");
  EXPECT_EQ(botao.toolTip(), "Status do cadastro");
  EXPECT_EQ(botao.statusTip(), "Status do cadastro");
}

TEST(Menu, ClickHandlersAreMarkedAndRebound) {
  QMenu menu;
  QAction* a = CriarItem(&menu, "Novo1", "&Novo");
  EXPECT_FALSE(TemClique(a));
  int antigo = 0, novo = 0;
  AoClicar(a, [&] { ++antigo; });
  EXPECT_TRUE(TemClique(a));
  a->trigger();
  SubstituirClique(a, [&] { ++novo; });
  a->trigger();
  EXPECT_EQ(antigo, 1);
  EXPECT_EQ(novo, 1);
  EXPECT_TRUE(TemClique(a));
}
