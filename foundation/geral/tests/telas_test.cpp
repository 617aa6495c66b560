// test-label: gui
#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "foundation/componente.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/edicao_layout.h"
#include "foundation/geral/pastas_tela.h"
#include "foundation/geral/telas.h"
#include "foundation/geral/telas_partes.h"
#include "foundation/ini/perfil.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/conteudo_janela.h"
#include "foundation/ui/form.h"
#include "foundation/ui/novolabe.h"
#include "testsupport/pasta_teste.h"

namespace {
const QString kTelas = QStringLiteral("\\ini\\telas.ini");

class Telas : public ::testing::Test {
protected:
  void SetUp() override {
    pasta = std::make_unique<PastaTeste>();
    form.SetName(QStringLiteral("cadX"));
    form.resize(800, 600);
  }
  void TearDown() override { EditandoLayout = false; }
  std::unique_ptr<PastaTeste> pasta;
  TForm form;
};

TEST(PosicaoTela, ValoresLidos) {
  struct Caso { const char* valor; bool ok; int left, top; const char* pai; };
  const Caso casos[] = {
      {"10,20,30,40", true, 10, 20, ""},
      {"65530,65533,30,40,sbDad", true, -5, -2, "sbDad"},
      {"60000,60001,1,1", true, 60000, -5534, ""},
      {"10,20,30", false, 0, 0, ""},
      {"a,20,30,40", false, 0, 0, ""},
  };
  for (const Caso& c : casos) {
    const auto p = InterpretarPosicao(QString::fromUtf8(c.valor));
    ASSERT_EQ(p.has_value(), c.ok) << c.valor;
    if (!p) continue;
    EXPECT_EQ(p->Left, c.left) << c.valor;
    EXPECT_EQ(p->Top, c.top) << c.valor;
    EXPECT_EQ(p->Parent, QString::fromUtf8(c.pai)) << c.valor;
  }
}

TEST_F(Telas, GravarLayoutIdaEVolta) {
  auto* painel = new QFrame(&form);
  painel->setObjectName(QStringLiteral("pDad"));
  painel->setGeometry(5, 6, 300, 200);
  auto* edit = new TDBEdit(painel);
  edit->setObjectName(QStringLiteral("eNom"));
  edit->setGeometry(-5, 40, 120, 24);
  auto* semNome = new QLabel(painel);
  semNome->setGeometry(1, 1, 1, 1);
  GravarLayoutTela(form, *painel);
  TPerfil ini(kTelas);
  EXPECT_EQ(ini.ReadString("cadX.layout", "eNom"), "-5,40,120,24,pDad");
  // the control given is written again by the recursive step, with its parent
  EXPECT_EQ(ini.ReadString("cadX.layout", "pDad"), "5,6,300,200,cadX");
  const auto lido = LerPosicaoTela("cadX", "eNom");
  ASSERT_TRUE(lido);
  EXPECT_EQ(lido->Left, -5);
  EXPECT_EQ(lido->Parent, "pDad");
}

TEST_F(Telas, PosicaoNaCaixaDeRolagemSemARolagem) {
  auto* caixa = new QScrollArea(&form);
  caixa->setObjectName(QStringLiteral("sbDad"));
  caixa->setGeometry(0, 0, 200, 100);
  auto* conteudo = new QWidget;
  conteudo->resize(1000, 1000);
  caixa->setWidget(conteudo);
  auto* edit = new TDBEdit(conteudo);
  edit->setObjectName(QStringLiteral("eCid"));
  edit->setGeometry(300, 400, 80, 24);
  form.show();
  caixa->verticalScrollBar()->setValue(100);
  ASSERT_EQ(edit->mapTo(caixa->viewport(), QPoint()).y(), 300);   // seen 100 higher
  GravarLayoutTela(form, *caixa);
  EXPECT_EQ(TPerfil(kTelas).ReadString("cadX.layout", "eCid"), "300,400,80,24,sbDad");
}

// The scroll areas the program adds so that a window shows all it holds
// are no part of the design: a saved arrangement names the parents it
// always named, and one saved before them still applies inside them.
TEST_F(Telas, RolagemDoProgramaNaoEntraNoLayout) {
  auto* layout = new QVBoxLayout(&form);
  auto* painel = new QFrame(&form);
  painel->setObjectName(QStringLiteral("sbDad"));
  layout->addWidget(painel);
  auto* edit = new TDBEdit(painel);
  edit->setObjectName(QStringLiteral("eObs"));
  edit->setGeometry(300, 700, 250, 22);   // below the panel's room: it scrolls
  AcomodarConteudo(form);
  ASSERT_NE(form.findChild<QScrollArea*>(QStringLiteral("qt_sbsbDad")), nullptr);
  GravarLayoutTela(form, *painel);
  TPerfil ini(kTelas);
  EXPECT_EQ(ini.ReadString("cadX.layout", "eObs"), "300,700,250,22,sbDad");
  EXPECT_EQ(ini.ReadString("cadX.layout", "sbDad").section(u',', 4), "cadX");
}

TEST_F(Telas, FormularioQueRolaGuardaEAplicaComoAntes) {
  auto* painel = new QFrame(&form);
  painel->setObjectName(QStringLiteral("pDad"));
  painel->setGeometry(0, 0, 400, 900);   // taller than the form: its content scrolls
  auto* edit = new TDBEdit(painel);
  edit->setObjectName(QStringLiteral("eNom"));
  edit->setGeometry(10, 10, 120, 24);
  auto* solto = new TDBEdit(&form);
  solto->setObjectName(QStringLiteral("eCid"));
  solto->setGeometry(420, 10, 120, 24);
  AcomodarConteudo(form);
  auto* rolagem = form.findChild<QScrollArea*>(QStringLiteral("qt_sbConteudo"));
  ASSERT_NE(rolagem, nullptr);
  GravarLayoutTela(form, *painel);
  EXPECT_EQ(TPerfil(kTelas).ReadString("cadX.layout", "pDad"), "0,0,400,900,cadX");

  // A layout that names the form as the parent (as saved before) finds the
  // control there, and a control moved onto the form lands in the scrolled
  // content, where the form's controls are.
  EXPECT_EQ(PaiLogico(solto), &form);
  MudarPai(*edit, form);
  EXPECT_EQ(edit->parentWidget(), rolagem->widget());
  EXPECT_EQ(PaiLogico(edit), &form);
  EXPECT_TRUE(FilhosLogicos(&form).contains(edit));
}

// Synthetic mouse events through the layout editor's handlers.
void Mouse(QWidget& w, QEvent::Type tipo, QPoint global, Qt::MouseButtons botoes, Qt::KeyboardModifiers mod) {
  QMouseEvent e(tipo, QPointF(1, 1), QPointF(global), tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                botoes, mod);
  QCoreApplication::sendEvent(&w, &e);
}

TEST_F(Telas, ArrasteNaGradeDe8ComRotulo) {
  auto* edit = new TDBEdit(&form);
  edit->setObjectName(QStringLiteral("nom"));
  edit->setGeometry(134, 40, 100, 24);
  auto* rotulo = new tNovoLabel(&form);
  rotulo->setGeometry(60, 42, 70, 20);
  rotulo->SetFocusControl(edit);
  LigarEdicaoLayout(*edit);
  LigarEdicaoLayout(*rotulo);
  EditandoLayout = true;
  Mouse(*edit, QEvent::MouseButtonPress, {500, 500}, Qt::LeftButton, Qt::NoModifier);
  EXPECT_EQ(ControleArrastado(), edit);
  EXPECT_EQ(RotuloArrastado(), rotulo);
  Mouse(*edit, QEvent::MouseMove, {503, 511}, Qt::LeftButton, Qt::NoModifier);
  // left 137 -> 144 (+7), top 51 -> 56 (+5): the label follows by the same amounts
  EXPECT_EQ(edit->pos(), QPoint(144, 56));
  EXPECT_EQ(rotulo->pos(), QPoint(60 + 3 + 7, 42 + 11 + 5));
  // with Ctrl the control follows the cursor pixel by pixel
  Mouse(*edit, QEvent::MouseMove, {503, 511}, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(edit->pos(), QPoint(137, 51));
  // without the left button nothing moves
  Mouse(*edit, QEvent::MouseMove, {600, 600}, Qt::NoButton, Qt::NoModifier);
  EXPECT_EQ(edit->pos(), QPoint(137, 51));

  // a label dragged alone: right edge 3 pixels before a multiple of 8, top 2 below one
  Mouse(*rotulo, QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton, Qt::NoModifier);
  EXPECT_EQ(RotuloArrastado(), nullptr);
  rotulo->resize(70, 20);
  const QPoint antes = rotulo->pos();
  Mouse(*rotulo, QEvent::MouseMove, {1, 1}, Qt::LeftButton, Qt::NoModifier);
  EXPECT_EQ((rotulo->x() + rotulo->width() + 3) % 8, 0);
  EXPECT_EQ((rotulo->y() - 2) % 8, 0);
  EXPECT_GE(rotulo->y(), antes.y());
}

TEST_F(Telas, RedimensionarComShiftEForaDaEdicaoNada) {
  auto* edit = new TDBEdit(&form);
  edit->setGeometry(10, 10, 100, 24);
  LigarEdicaoLayout(*edit);
  EditandoLayout = false;
  Mouse(*edit, QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton, Qt::NoModifier);
  Mouse(*edit, QEvent::MouseMove, {50, 50}, Qt::LeftButton, Qt::NoModifier);
  EXPECT_EQ(edit->geometry(), QRect(10, 10, 100, 24));
  EditandoLayout = true;
  Mouse(*edit, QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton, Qt::ShiftModifier);
  Mouse(*edit, QEvent::MouseMove, {13, 30}, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(edit->geometry(), QRect(10, 10, 120, 24));  // width 100 + 20 (13 raised to 20); an edit keeps its height
  // shift released after a resize press: no jump to (0, 0)
  Mouse(*edit, QEvent::MouseMove, {40, 40}, Qt::LeftButton, Qt::NoModifier);
  EXPECT_EQ(edit->pos(), QPoint(10, 10));
}

struct PastasFixture : Telas {
  QTabWidget* paginas = nullptr;
  QScrollArea* sbDad = nullptr;
  QMenu* popup = nullptr;
  QMenu* exibir = nullptr;
  void Montar() {
    paginas = new QTabWidget(&form);
    SetTag(paginas, 2);
    sbDad = new QScrollArea;
    sbDad->setObjectName(QStringLiteral("sbDad"));
    popup = new QMenu(&form);
    exibir = new QMenu(&form);
    exibir->addAction(QStringLiteral("Lista"));
    CriarPastasTela(form, *paginas, sbDad, popup, exibir);
  }
};

TEST_F(PastasFixture, PastasExtrasENovosCampos) {
  TPerfil ini(kTelas);
  ini.WriteString("cadX.layout.Pastas", "1", "Dados");
  ini.WriteString("cadX.layout.Pastas", "2", "Endereço");
  Montar();
  ASSERT_EQ(paginas->count(), 3);
  EXPECT_EQ(paginas->tabText(0), "1 Dados");
  EXPECT_EQ(paginas->tabText(1), "2 Endereço");
  EXPECT_EQ(paginas->tabText(2), "99 Novos Campos");
  EXPECT_EQ(paginas->widget(2)->objectName(), "pgDad99");
  EXPECT_EQ(sbDad->parentWidget(), paginas->widget(0));
  EXPECT_TRUE(form.findChild<QScrollArea*>("sb99"));
  auto* mi2 = form.findChild<QAction*>("mi2");
  ASSERT_TRUE(mi2);
  EXPECT_EQ(mi2->shortcut(), QKeySequence("Ctrl+2"));
  EXPECT_TRUE(exibir->actions().at(1)->isSeparator());
  EXPECT_EQ(exibir->actions().at(2)->objectName(), "mi1");
  form.findChild<QAction*>("mi99")->trigger();
  EXPECT_EQ(paginas->currentIndex(), 2);
  mi2->trigger();
  EXPECT_EQ(paginas->currentIndex(), 1);

  // moving the dragged control (and its label) to the "99" sheet
  auto* edit = new TDBEdit(sbDad->widget());
  edit->setObjectName(QStringLiteral("eFon"));
  auto* rotulo = new tNovoLabel(sbDad->widget());
  rotulo->SetFocusControl(edit);
  EditandoLayout = true;
  IniciarArrasteControle(*edit, Qt::LeftButton, Qt::NoModifier, {0, 0});
  form.findChild<QAction*>("pm99")->trigger();
  auto* sb99 = form.findChild<QScrollArea*>("sb99");
  EXPECT_EQ(edit->parentWidget(), sb99->widget());
  EXPECT_EQ(rotulo->parentWidget(), sb99->widget());
}

TEST_F(PastasFixture, SemPastasAindaSobeEDesce) {
  Montar();
  EXPECT_EQ(paginas->count(), 0);
  EXPECT_FALSE(form.findChild<QAction*>("mi99"));
  EXPECT_EQ(exibir->actions().size(), 1);
  ASSERT_TRUE(form.findChild<QMenu*>("pmSobe"));
  auto* desce25 = form.findChild<QAction*>("pmDesce25");
  ASSERT_TRUE(desce25);
  EXPECT_EQ(Tag(form.findChild<QAction*>("pmSobe32")), -32);

  // shift: every control at or below the dragged one's top moves down by 25
  auto* acima = new QLabel(&form);
  acima->move(0, 10);
  auto* arrastado = new TDBEdit(&form);
  arrastado->move(0, 50);
  auto* abaixo = new TDBEdit(&form);
  abaixo->move(0, 80);
  EditandoLayout = true;
  IniciarArrasteControle(*arrastado, Qt::LeftButton, Qt::NoModifier, {0, 0});
  desce25->trigger();
  EXPECT_EQ(acima->y(), 10);
  EXPECT_EQ(arrastado->y(), 75);
  EXPECT_EQ(abaixo->y(), 105);
}
}  // namespace
