// test-label: gui
// A window's own accelerators win over the main menu's while it is active:
// a register inside the main window takes the Alt+letter it uses itself
// (its menu bar's "&Fechar", a button, a label's box, a tab), and a letter
// it does not use still opens the main menu.
#include "foundation/ui/atalhos_janela.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "foundation/ui/form.h"
#include "foundation/ui/menu_principal.h"

namespace {
class tcadAtalhos : public TForm {
public:
  tcadAtalhos() {
    SetName(QStringLiteral("cadAtalhos"));
    auto* layout = new QVBoxLayout(this);
    QMenuBar* barra = MenuPrincipal(*this);
    QAction* fechar = barra->addAction(QStringLiteral("&Fechar"));
    QObject::connect(fechar, &QAction::triggered, this, [this] { Close(); });
    auto* rotulo = new QLabel(QStringLiteral("&Nome:"), this);
    eNome = new QLineEdit(this);
    eNome->setObjectName(QStringLiteral("eNome"));
    rotulo->setBuddy(eNome);
    eObs = new QLineEdit(this);
    eObs->setObjectName(QStringLiteral("eObs"));
    bGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    QObject::connect(bGravar, &QPushButton::clicked, this, [this] { ++gravou; });
    abas = new QTabWidget(this);
    abas->addTab(new QWidget, QStringLiteral("Geral"));
    abas->addTab(new QWidget, QStringLiteral("&Dados"));
    for (QWidget* w : std::initializer_list<QWidget*>{rotulo, eNome, eObs, bGravar, abas}) layout->addWidget(w);
  }
  QLineEdit *eNome, *eObs;
  QPushButton* bGravar;
  QTabWidget* abas;
  int gravou = 0;
};

class AtalhosDaJanelaTeste : public ::testing::Test {
protected:
  void SetUp() override {
    financeiro = janela.menuBar()->addMenu(QStringLiteral("&Financeiro"));
    financeiro->addAction(QStringLiteral("Despesas"));
    cadastros = janela.menuBar()->addMenu(QStringLiteral("&Cadastros"));
    cadastros->addAction(QStringLiteral("Clientes"));
    dados = janela.menuBar()->addMenu(QStringLiteral("&Gerencial"));
    dados->addAction(QStringLiteral("Resumo"));
    area = new QMdiArea;
    janela.setCentralWidget(area);
    janela.resize(900, 600);
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    f.ShowMdi(area);
    f.eObs->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.eObs->hasFocus(); }));
  }
  void TearDown() override {
    for (QMenu* m : {financeiro, cadastros, dados}) m->hide();
  }
  bool MenuAberto() const { return financeiro->isVisible() || cadastros->isVisible() || dados->isVisible(); }

  QMainWindow janela;
  QMdiArea* area = nullptr;
  QMenu *financeiro = nullptr, *cadastros = nullptr, *dados = nullptr;
  tcadAtalhos f;
};

TEST_F(AtalhosDaJanelaTeste, OsDaJanelaGanhamDoMenuPrincipal) {
  QTest::keyClick(f.eObs, Qt::Key_G, Qt::AltModifier);   // the button, not "&Gerencial"
  EXPECT_EQ(f.gravou, 1);
  EXPECT_TRUE(f.bGravar->hasFocus());
  EXPECT_FALSE(MenuAberto());

  QTest::keyClick(f.bGravar, Qt::Key_N, Qt::AltModifier);   // the label's box
  EXPECT_TRUE(f.eNome->hasFocus());

  QTest::keyClick(f.eNome, Qt::Key_D, Qt::AltModifier);   // the tab
  EXPECT_EQ(f.abas->currentIndex(), 1);
  EXPECT_FALSE(MenuAberto());

  f.eObs->setFocus();
  QTest::keyClick(f.eObs, Qt::Key_F, Qt::AltModifier);   // "&Fechar", not "&Financeiro"
  EXPECT_FALSE(financeiro->isVisible());
  EXPECT_FALSE(f.SubJanela()->isVisible());
}

TEST_F(AtalhosDaJanelaTeste, LetraQueAJanelaNaoUsaAbreOMenuPrincipal) {
  QTest::keyClick(f.eObs, Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(cadastros->isVisible());
  EXPECT_TRUE(f.SubJanela()->isVisible());
}

// A disabled or hidden owner is no owner: the key goes to the main menu.
TEST_F(AtalhosDaJanelaTeste, DonoDesabilitadoDeixaParaOMenuPrincipal) {
  f.bGravar->setEnabled(false);
  QTest::keyClick(f.eObs, Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(f.gravou, 0);
  EXPECT_TRUE(dados->isVisible());
}
}  // namespace
