// test-label: gui
// The main window's small handlers: Ctrl+Shift+F3 on the window itself,
// and the application's hint in the footer.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/ui/dica.h"
#include "foundation/ui/form.h"
#include "shell/rodape.h"
#include "shell/tique.h"
#include "shell/teclas_janela.h"

namespace {
TEST(TeclasJanelaPrincipal, CtrlShiftF3NaJanelaConfereAsTabelas) {
  QMainWindow janela;
  auto* area = new QMdiArea;
  janela.setCentralWidget(area);
  auto* botao = new QPushButton("Painel", &janela);
  int conferencias = 0;
  InstalarTeclasJanelaPrincipal(janela, [&] { ++conferencias; });
  auto* f = new TForm;
  auto* edit = new QLineEdit(f);
  f->ShowMdi(area);
  janela.show();
  QApplication::setActiveWindow(&janela);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));

  botao->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return botao->hasFocus(); }));
  QTest::keyClick(botao, Qt::Key_F3, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(conferencias, 1);
  QTest::keyClick(botao, Qt::Key_F3, Qt::ControlModifier);
  QTest::keyClick(botao, Qt::Key_F3);
  EXPECT_EQ(conferencias, 1);

  edit->setFocus();   // a key typed in a form is the form's
  ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
  QTest::keyClick(edit, Qt::Key_F3, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(conferencias, 1);
}

TEST(ShowHint, ADicaDoQueEstaSobOMouseVaiParaORodape) {
  QMainWindow janela;
  auto* lRodape = new QLabel(&janela);
  auto* botao = new QPushButton("Clientes", &janela);
  ShowHint(lRodape);
  EXPECT_TRUE(TemTratadorDica());
  QStatusTipEvent dica("Cadastro de Clientes");
  QApplication::sendEvent(botao, &dica);
  EXPECT_EQ(lRodape->text(), "Cadastro de Clientes");

  DefinirTratadorDica({});   // a form takes the handler away
  EXPECT_FALSE(TemTratadorDica());
  QStatusTipEvent outra("Sai do Sistema");
  QApplication::sendEvent(botao, &outra);
  EXPECT_EQ(lRodape->text(), "Cadastro de Clientes");
}

// Closing a register form removes the hint handler; the footer gets it back
// once no child window is open, not before.
TEST(ShowHint, VoltaQuandoNaoHaMaisJanelaFilha) {
  QMainWindow janela;
  auto* area = new QMdiArea;
  janela.setCentralWidget(area);
  auto* lRodape = new QLabel(&janela);
  lRodape->setObjectName("lRodape");
  auto* f = new TForm;
  f->ShowMdi(area);
  DefinirTratadorDica({});
  DevolverPainelInicial(janela);
  EXPECT_FALSE(TemTratadorDica());
  delete f;
  for (QMdiSubWindow* s : area->subWindowList()) delete s;
  DevolverPainelInicial(janela);
  ASSERT_TRUE(TemTratadorDica());
  QStatusTipEvent dica("Sai do Sistema");
  QApplication::sendEvent(lRodape, &dica);
  EXPECT_EQ(lRodape->text(), "Sai do Sistema");
  DefinirTratadorDica({});
}
}  // namespace
