// test-label: gui
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/menu_tabelas.h"
#include "foundation/ini/perfil.h"
#include "foundation/ui/menu.h"
#include "testsupport/pasta_teste.h"

namespace {
// Five top-level menus; the fourth (index 3) holds three entries; the
// second holds the named menu "Tipos1" (one entry) at index 0.
class MenuTabelasTest : public ::testing::Test {
protected:
  void SetUp() override {
    barra = janela.menuBar();
    for (int i = 0; i < 5; ++i) topo << CriarSubmenu(barra, QStringLiteral("m%1").arg(i), QStringLiteral("M%1").arg(i));
    for (int i = 0; i < 3; ++i) CriarItem(topo[3], QStringLiteral("i%1").arg(i), QStringLiteral("I%1").arg(i));
    tipos = CriarSubmenu(topo[1], QStringLiteral("Tipos1"), QStringLiteral("Tipos"));
    CriarItem(tipos, QStringLiteral("t0"), QStringLiteral("T0"));
  }
  void Tabela(const QString& nome, const QString& valor) {
    TPerfil(QStringLiteral("\\ini\\tabelas.ini")).WriteString(QStringLiteral("tabelas"), nome, valor);
  }
  static QStringList Nomes(QMenu* m) {
    QStringList n;
    for (QAction* a : EntradasDoMenu(m)) n << (a->menu() ? a->menu()->objectName() : a->objectName());
    return n;
  }

  PastaTeste pasta;
  QMainWindow janela;
  QMenuBar* barra = nullptr;
  QList<QMenu*> topo;
  QMenu* tipos = nullptr;
};
}  // namespace

TEST_F(MenuTabelasTest, CaminhoPorIndiceInserePosicaoOuAcrescenta) {
  Tabela("alfa", "Alfa|3,2");
  Tabela("beta", "Beta|3");
  Tabela("gama", "Gama|3,1000");
  CriarMenuTabelas(*barra, janela);
  EXPECT_EQ(Nomes(topo[3]), (QStringList{"i0", "i1", "mialfa", "i2", "mibeta", "migama"}));
  auto* alfa = janela.findChild<QAction*>("mialfa");
  ASSERT_TRUE(alfa);
  EXPECT_EQ(alfa->text(), "Alfa");
  EXPECT_TRUE(TemClique(alfa));
}

TEST_F(MenuTabelasTest, CaminhoPorNomeSempreAcrescentaENomeAusenteNadaCria) {
  Tabela("cor", "Cores|Tipos1");
  Tabela("tam", "Tamanhos|Tipos1,0");
  Tabela("orfa", "Órfã|NaoExiste");
  CriarMenuTabelas(*barra, janela);
  EXPECT_EQ(Nomes(tipos), (QStringList{"t0", "micor", "mitam"}));
  EXPECT_FALSE(janela.findChild<QAction*>("miorfa"));
}

TEST_F(MenuTabelasTest, SubmenuPorIndiceECaminhosInvalidos) {
  Tabela("sub", "Sub|1,0,0");      // top 1 -> its entry 0 (Tipos1) -> position 0
  Tabela("semmenu", "Sem Menu");    // no "|": no entry
  Tabela("fora", "Fora|9,1");       // no top-level entry 9
  Tabela("folha", "Folha|3,0,1");   // entry 0 of menu 3 has no sub-entries
  CriarMenuTabelas(*barra, janela);
  EXPECT_EQ(Nomes(tipos), (QStringList{"misub", "t0"}));
  for (const char* n : {"misemmenu", "mifora", "mifolha"}) EXPECT_FALSE(janela.findChild<QAction*>(n)) << n;
}
