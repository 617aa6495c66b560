// test-label: db
// The main window on the screen and a modal window under the menu.
#include "app/tests/janelas_teste.h"

namespace {

TEST_F(JanelasAbertasPeloMenu, JanelaPrincipalOcupaATela) {
  Iniciar();
  EXPECT_TRUE(janela->isMaximized());
  EXPECT_EQ(janela->frameGeometry(), QRect(QPoint(0, 0), kTamanhoTela));
}

// With no window manager to act on the maximised state, the main window
// still fills the screen's free area when it shows.
TEST_F(JanelasAbertasPeloMenu, JanelaPrincipalOcupaATelaSemGerenciadorDeJanelas) {
  Iniciar();
  janela->hide();
  janela->setWindowState(Qt::WindowNoState);
  janela->setGeometry(0, 0, 1024, 700);
  janela->show();
  Processar();
  ASSERT_NE(janela->screen(), nullptr);
  EXPECT_EQ(janela->frameGeometry(), janela->screen()->availableGeometry());
}

// A window of its own opens centred over the main window, below its menu
// bar, inside the screen, at least as large as its parts ask.
TEST_F(JanelasAbertasPeloMenu, JanelaModalCentradaAbaixoDoMenu) {
  Iniciar();
  const int base = BaseDoMenuPrincipal(*janela);
  ASSERT_GT(base, 0);
  for (const QStringList& caminho : {QStringList{"Financeiro", "Receitas (Contas a Receber)"},
                                     QStringList{"Cadastros", "Plano de Contas"}, QStringList{"Cadastros", "Insumos"}}) {
    SCOPED_TRACE(caminho.join(" > ").toStdString());
    QRect vista;
    QSize pede;
    DialogosRoteiro roteiro;
    roteiro.EsperarModal({}, [&](QWidget& w) {
      vista = w.frameGeometry();
      pede = w.sizeHint().boundedTo(QSize(kTamanhoTela.width(), kTamanhoTela.height() - base));
      return int(mrCancel);
    });
    Item(caminho)->trigger();
    Processar();
    EXPECT_GE(vista.top(), base);
    EXPECT_TRUE(QRect(QPoint(0, 0), kTamanhoTela).contains(vista));
    EXPECT_LE(std::abs(vista.center().x() - janela->frameGeometry().center().x()), 1);
    EXPECT_GE(vista.width(), pede.width());
    EXPECT_GE(vista.height(), pede.height());
  }
}

// MDI forms: one larger than the area opens maximised, a small one at its
// own size in the area's corner.

}  // namespace
