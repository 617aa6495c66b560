// test-label: gui
// Panels of a form shown as dialogs, the tab order by position and the
// form's own menu bar.
#include "foundation/ui/paineis.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

#include "foundation/ui/digitacao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu_principal.h"
#include "foundation/ui/tabulacao.h"
#include "foundation/ui/teclas_formulario.h"
#include "testsupport/dialogos_roteiro.h"

namespace {
void Liberar() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A form with a panel of two edits and a button.
struct ComPainel {
  ComPainel() {
    painel = new QWidget(&form);
    painel->setObjectName("pObs");
    painel->setGeometry(40, 30, 200, 100);
    primeiro = new QLineEdit(painel);
    primeiro->setGeometry(4, 4, 150, 22);
    segundo = new QLineEdit(painel);
    segundo->setGeometry(4, 34, 150, 22);
    ok = new QPushButton("Ok", painel);
    ok->setGeometry(4, 64, 60, 24);
    painel->hide();
  }
  TForm form;
  QWidget* painel;
  QLineEdit* primeiro;
  QLineEdit* segundo;
  QPushButton* ok;
};

TEST(PainelDialogo, AbreNumFormularioDeDialogoEDevolveAoFechar) {
  ComPainel c;
  TForm* d = AbrirPainelDialogo(&c.form, c.painel, "Observações");
  QPointer<TForm> dialogo = d;
  EXPECT_EQ(d->parentWidget(), &c.form);
  EXPECT_TRUE(d->isWindow());
  EXPECT_EQ(c.painel->parentWidget(), d);
  EXPECT_EQ(c.painel->pos(), QPoint(8, 8));
  EXPECT_FALSE(c.painel->isHidden());
  EXPECT_EQ(d->size(), QSize(216, 116));
  EXPECT_EQ(d->minimumSize(), d->maximumSize());   // a dialog border: not resizable
  EXPECT_EQ(d->Caption(), "Observações");
  EXPECT_TRUE(d->KeyPreview);
  EXPECT_TRUE(d->OnKeyDown && d->OnKeyPress);

  FecharPainelDialogo(d, &c.form, c.painel);
  EXPECT_EQ(c.painel->parentWidget(), &c.form);
  EXPECT_TRUE(c.painel->isHidden());
  Liberar();
  EXPECT_TRUE(dialogo.isNull());
}

TEST(PainelDialogo, ModalDevolveOResultadoEOPainelComAsTeclasDoFormulario) {
  ComPainel c;
  QObject::connect(c.ok, &QPushButton::clicked, [&] { FormularioDe(c.ok)->SetModalResult(mrOk); });
  DialogosRoteiro dialogos;
  dialogos.EsperarModal("fObs", [&](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Itens");
    auto& dialogo = static_cast<TForm&>(w);
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    c.primeiro->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.primeiro->hasFocus(); }));
    QTest::keyClick(c.primeiro, Qt::Key_Return);   // the shared key handler moves on
    EXPECT_TRUE(c.segundo->hasFocus());
    c.ok->click();
    return dialogo.ModalResult();
  });
  EXPECT_EQ(ExibirPainelModal(c.painel, "Itens", "fObs"), mrOk);
  EXPECT_EQ(c.painel->parentWidget(), &c.form);
  EXPECT_TRUE(c.painel->isHidden());
  Liberar();
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "fObs");
}

// The way "Inserindo Venda" runs: Enter on the focused "OK" presses it
// (the dialog ends confirmed), not a move to "Cancelar".
TEST(PainelDialogo, EnterNoOkFocadoConfirma) {
  ComPainel c;
  auto* cancelar = new QPushButton("Cancelar", c.painel);
  cancelar->setGeometry(70, 64, 60, 24);
  LigarBotoesPainel(c.ok, cancelar, [] { return true; });
  DialogosRoteiro dialogos;
  dialogos.EsperarModal("fObs", [&](QWidget& w) {
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    c.ok->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.ok->hasFocus(); }));
    QTest::keyClick(c.ok, Qt::Key_Return);
    EXPECT_FALSE(cancelar->hasFocus());
    return static_cast<TForm&>(w).ModalResult();
  });
  EXPECT_EQ(ExibirPainelModal(c.painel, "Inserindo", "fObs"), mrOk);
}

// A panel of typed boxes shown as a dialog: Escape closes it at once while
// untouched; once a box was typed into it asks first (Não keeps the dialog
// and the text, Sim closes it); shown again, it starts untouched.
TEST(PainelDialogo, EscComDigitacaoPerguntaAntesDeDescartar) {
  ComPainel c;
  VigiarDigitacao(*c.painel);
  DialogosRoteiro dialogos;
  // respostas: the answers to the question, asked while the dialog is up.
  auto abrir = [&](std::function<void(TForm&)> acao, std::vector<int> respostas = {}) {
    dialogos.EsperarModal("fObs", [&, acao](QWidget& w) {
      QApplication::setActiveWindow(&w);
      EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
      c.primeiro->setFocus();
      EXPECT_TRUE(QTest::qWaitFor([&] { return c.primeiro->hasFocus(); }));
      acao(static_cast<TForm&>(w));
      return w.isVisible() ? int(mrOk) : static_cast<TForm&>(w).ModalResult();
    });
    for (int r : respostas) dialogos.EsperarMensagem("Descartar o que foi digitado?", r);
    return ExibirPainelModal(c.painel, "Inserindo Transferência", "fObs");
  };
  EXPECT_EQ(abrir([&](TForm&) {
              c.primeiro->setText("preenchido pelo programa");   // not typed by the person
              QTest::keyClick(c.primeiro, Qt::Key_Escape);
            }),
            mrCancel);
  EXPECT_EQ(dialogos.Pedidos().size(), 1u);   // the dialog only, no question

  EXPECT_EQ(abrir(
                [&](TForm& d) {
                  c.segundo->setFocus(Qt::TabFocusReason);
                  EXPECT_TRUE(QTest::qWaitFor([&] { return c.segundo->hasFocus(); }));
                  QTest::keyClicks(c.segundo, "10");
                  QTest::keyClick(c.segundo, Qt::Key_Escape);   // Não: back to the dialog
                  EXPECT_TRUE(d.isVisible());
                  EXPECT_EQ(c.segundo->text(), "10");
                  QTest::keyClick(c.segundo, Qt::Key_Escape);   // Sim: closed
                  EXPECT_FALSE(d.isVisible());
                },
                {2, 1}),   // Não, then Sim
            mrCancel);
  EXPECT_EQ(dialogos.Pendentes(), 0u);

  const size_t antes = dialogos.Pedidos().size();
  EXPECT_EQ(abrir([&](TForm&) { QTest::keyClick(c.primeiro, Qt::Key_Escape); }), mrCancel);
  EXPECT_EQ(dialogos.Pedidos().size(), antes + 1);   // shown again: untouched, no question
}

// ---- tab order by position ----

QStringList Ordem(QWidget* janela) {
  QStringList nomes;
  for (QWidget* w = janela->nextInFocusChain(); w != janela; w = w->nextInFocusChain())
    if (!w->objectName().isEmpty()) nomes << w->objectName();
  return nomes;
}

TEST(OrdenarTabulacao, EditsRadiosEMemosPorLinhaEColuna) {
  QWidget janela;
  auto* antes = new QLineEdit(&janela);
  antes->setObjectName("antes");
  auto* painel = new QWidget(&janela);
  auto criar = [&](QWidget* w, const char* nome, int x, int y) {
    w->setObjectName(nome);
    w->move(x, y);
    return w;
  };
  criar(new QPushButton(painel), "bOk", 0, 0);
  criar(new QLineEdit(painel), "eBaixo", 10, 50);
  criar(new QLineEdit(painel), "eDireita", 120, 10);
  criar(new QRadioButton(painel), "rEsquerda", 10, 10);
  criar(new QLabel(painel), "lTitulo", 0, 0);
  auto* depois = new QLineEdit(&janela);
  depois->setObjectName("depois");

  OrdenarTabulacao(painel);
  EXPECT_EQ(Ordem(&janela), (QStringList{"antes", "rEsquerda", "eDireita", "eBaixo", "bOk", "lTitulo", "depois"}));
}

TEST(OrdenarTabulacao, PainelSemControlesNaoMudaNada) {
  QWidget janela;
  auto* painel = new QWidget(&janela);
  auto* b = new QPushButton(painel);
  b->setObjectName("b");
  auto* a = new QPushButton(painel);
  a->setObjectName("a");
  auto* vazio = new QWidget(&janela);
  const QStringList antes = Ordem(&janela);
  OrdenarTabulacao(vazio);
  OrdenarTabulacao(painel);   // buttons only
  OrdenarTabulacao(nullptr);
  EXPECT_EQ(Ordem(&janela), antes);
}

// ---- the form's own menu ----

TEST(MenuPrincipal, UmaBarraNoLayoutDoFormulario) {
  TForm f;
  auto* layout = new QVBoxLayout(&f);
  QMenuBar* barra = MenuPrincipal(f);
  EXPECT_EQ(barra->objectName(), "MainMenu1");
  EXPECT_EQ(layout->menuBar(), barra);
  EXPECT_EQ(MenuPrincipal(f), barra);
  EXPECT_EQ(MenuDoFormulario(&f), barra);

  TForm semLayout;
  QMenuBar* outra = MenuPrincipal(semLayout);
  ASSERT_NE(semLayout.layout(), nullptr);
  EXPECT_EQ(semLayout.layout()->menuBar(), outra);

  TForm antigo;
  auto* menu = new QMenuBar(&antigo);
  menu->setObjectName("MainMenu");
  EXPECT_EQ(MenuDoFormulario(&antigo), menu);
  TForm nenhum;
  EXPECT_EQ(MenuDoFormulario(&nenhum), nullptr);
}
}  // namespace
