// test-label: gui
// Forms placed by pixel, opened as a user opens them, show all they hold:
// captions as wide as their text, panels in scroll areas as large as their
// controls, windows sized to show them, grid titles whole.
#include "foundation/ui/conteudo_janela.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "foundation/ui/componentes.h"
#include "foundation/ui/form.h"
#include "foundation/ui/titulos_grade.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

QLabel* Legenda(QWidget* pai, const char* texto, QRect onde) {
  auto* l = new QLabel(QString::fromUtf8(texto), pai);
  l->setObjectName(QStringLiteral("lDes"));
  l->setGeometry(onde);
  return l;
}

QLineEdit* Campo(QWidget* pai, const char* nome, QRect onde) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  e->setGeometry(onde);
  return e;
}

// A whole form placed by pixel, its caption too narrow and its last field
// below Qt's default window height.
struct FormPorPixel {
  TForm form;
  QLabel* legenda = Legenda(&form, "Descrição detalhada do produto:", {8, 8, 40, 22});
  QLineEdit* campo = Campo(&form, "eDes", {52, 8, 300, 22});
  QLineEdit* ultimo = Campo(&form, "eObs", {52, 560, 300, 22});
  FormPorPixel() { form.setObjectName(QStringLiteral("cadPixel")); }
};

// The window as it opens modally, seen by the dialog seam.
template <class F>
void AoAbrir(TForm& form, F ver) {
  DialogosRoteiro dialogos;
  dialogos.EsperarModal(form.objectName(), [&](QWidget&) {
    QCoreApplication::processEvents();   // the layouts settle, as on the screen
    ver();
    return int(mrCancel);
  });
  form.ShowModal();
}

TEST(ConteudoJanela, LegendaCresceEEmpurraSuaLinha) {
  FormPorPixel f;
  AoAbrir(f.form, [&] {
    EXPECT_GE(f.legenda->width(), f.legenda->sizeHint().width());
    EXPECT_EQ(f.campo->x() - (f.legenda->geometry().right() + 1), 4);   // the gap the design had
    EXPECT_EQ(f.ultimo->x(), f.campo->x());                              // the column moved as one
  });
}

TEST(ConteudoJanela, PosicaoSalvaPeloUsuarioFica) {
  FormPorPixel f;
  MarcarPosicaoSalva(*f.campo);
  AoAbrir(f.form, [&] { EXPECT_EQ(f.campo->pos(), QPoint(52, 8)); });
}

TEST(ConteudoJanela, JanelaPorPixelAbreMostrandoTudo) {
  FormPorPixel f;
  AoAbrir(f.form, [&] {
    auto* rolagem = f.form.findChild<QScrollArea*>(QStringLiteral("qt_sbConteudo"));
    ASSERT_NE(rolagem, nullptr);
    EXPECT_TRUE(rolagem->viewport()->rect().contains(f.ultimo->geometry()));
    EXPECT_EQ(Componente<QLineEdit>(&f.form, QStringLiteral("eObs")), f.ultimo);   // still a component
  });
}

// A panel placed by pixel inside the form's layout, beside a grid that takes
// the spare room; its typed least size is smaller than its controls.
TEST(ConteudoJanela, PainelDoLayoutRolaEAJanelaOMostra) {
  TForm form;
  form.setObjectName(QStringLiteral("cadPainel"));
  auto* layout = new QVBoxLayout(&form);
  auto* painel = new QFrame(&form);
  painel->setObjectName(QStringLiteral("pDad"));
  painel->setMinimumSize(200, 40);
  QLineEdit* longe = Campo(painel, "eLonge", {8, 140, 500, 22});
  auto* grade = new QTableView(&form);
  layout->addWidget(painel);
  layout->addWidget(grade, 1);
  AoAbrir(form, [&] {
    auto* rolagem = form.findChild<QScrollArea*>(QStringLiteral("qt_sbpDad"));
    ASSERT_NE(rolagem, nullptr);
    EXPECT_EQ(rolagem->widget(), painel);
    EXPECT_TRUE(rolagem->viewport()->rect().contains(painel->mapTo(rolagem->viewport(), longe->geometry().bottomRight())));
    EXPECT_GE(painel->minimumWidth(), longe->geometry().right() + 1);
  });
}

// The form shows and hides the panel it knows: the scroll area around it
// follows, taking no room while the panel is hidden.
TEST(ConteudoJanela, RolagemSegueOPainelQueAparece) {
  TForm form;
  form.setObjectName(QStringLiteral("cadOculto"));
  auto* layout = new QVBoxLayout(&form);
  auto* painel = new QFrame(&form);
  painel->setObjectName(QStringLiteral("pPendentes"));
  Campo(painel, "eLonge", {8, 140, 500, 22});
  painel->hide();
  layout->addWidget(painel);
  layout->addWidget(new QTableView(&form), 1);
  form.OnShow = [painel](TForm&) { painel->show(); };
  AoAbrir(form, [&] {
    auto* rolagem = form.findChild<QScrollArea*>(QStringLiteral("qt_sbpPendentes"));
    ASSERT_NE(rolagem, nullptr);
    EXPECT_TRUE(painel->isVisible());
    painel->hide();
    EXPECT_FALSE(rolagem->isVisible());
    painel->show();
    EXPECT_TRUE(rolagem->isVisible());
  });
}

// Content made as the window shows (its OnShow) that passes the window's
// size goes into the scroll area, and shows at once: the form's own code
// that runs next sees it.
TEST(ConteudoJanela, ConteudoFeitoAoMostrarAparece) {
  TForm form;
  form.setObjectName(QStringLiteral("cadTardio"));
  form.resize(300, 200);
  QLineEdit* tardio = nullptr;
  form.OnShow = [&](TForm& f) {
    tardio = Campo(&f, "eTardio", {8, 900, 200, 22});
    tardio->show();
  };
  DialogosRoteiro dialogos;
  dialogos.EsperarModal(form.objectName(), [&](QWidget&) {
    EXPECT_NE(form.findChild<QScrollArea*>(QStringLiteral("qt_sbConteudo")), nullptr);
    EXPECT_TRUE(tardio && tardio->isVisible());
    return int(mrCancel);
  });
  form.ShowModal();
}

// A page stays the page the form turns to; it grows to its controls.
TEST(ConteudoJanela, FolhaDeAbasContinuaAFolha) {
  TForm form;
  form.setObjectName(QStringLiteral("cadAbas"));
  auto* layout = new QVBoxLayout(&form);
  auto* abas = new QTabWidget(&form);
  layout->addWidget(abas);
  auto* folha = new QWidget;
  folha->setObjectName(QStringLiteral("tsPen"));
  QLineEdit* longe = Campo(folha, "eLonge", {8, 300, 500, 22});
  abas->addTab(new QWidget, QStringLiteral("Atual"));
  abas->addTab(folha, QStringLiteral("Pendentes"));
  AoAbrir(form, [&] {
    EXPECT_EQ(abas->indexOf(folha), 1);
    abas->setCurrentWidget(folha);
    EXPECT_EQ(abas->currentIndex(), 1);
    EXPECT_GE(folha->height(), longe->geometry().bottom() + 1);
  });
}

// Tab goes from control to control: the scroll areas added take no focus.
TEST(ConteudoJanela, TabNaoParaNaRolagem) {
  TForm form;
  form.setObjectName(QStringLiteral("cadTab"));
  auto* layout = new QVBoxLayout(&form);
  auto* painel = new QFrame(&form);
  painel->setObjectName(QStringLiteral("pDad"));
  QLineEdit* primeiro = Campo(painel, "eA", {8, 8, 100, 22});
  QLineEdit* segundo = Campo(painel, "eB", {8, 300, 100, 22});
  layout->addWidget(painel);
  AoAbrir(form, [&] {
    ASSERT_NE(form.findChild<QScrollArea*>(QStringLiteral("qt_sbpDad")), nullptr);
    // From the last control the keys go round to the first.
    QWidget* w = segundo->nextInFocusChain();
    while (w && (w == &form || !(w->focusPolicy() & Qt::TabFocus))) w = w->nextInFocusChain();
    EXPECT_EQ(w, primeiro);
  });
}

// A control that fills its panel (a bar) asks for no more than the panel
// has: nested panels keep their size.
TEST(ConteudoJanela, PainelPreenchidoNaoCresce) {
  TForm form;
  form.setObjectName(QStringLiteral("cadBarra"));
  form.resize(400, 300);
  auto* externo = new QFrame(&form);
  externo->setGeometry(0, 0, 400, 76);
  auto* barra = new QFrame(externo);
  barra->setGeometry(0, 0, 400, 76);
  Campo(barra, "eBotao", {300, 4, 100, 28});
  AoAbrir(form, [&] {
    EXPECT_EQ(externo->size(), QSize(400, 76));
    EXPECT_EQ(barra->size(), QSize(400, 76));
    EXPECT_EQ(form.width(), 400);
  });
}

TEST(ConteudoJanela, TituloDaColunaInteiro) {
  TForm form;
  form.setObjectName(QStringLiteral("relGrade"));
  auto* layout = new QVBoxLayout(&form);
  auto* grade = new QTableView(&form);
  QStandardItemModel modelo(1, 2);
  modelo.setHorizontalHeaderLabels({QStringLiteral("Vencimento"), QStringLiteral("Valor Líquido")});
  grade->setModel(&modelo);
  grade->horizontalHeader()->resizeSection(0, 20);
  grade->horizontalHeader()->resizeSection(1, 500);
  layout->addWidget(grade);
  AoAbrir(form, [&] {
    const QFontMetrics fm = grade->horizontalHeader()->fontMetrics();
    EXPECT_GT(grade->horizontalHeader()->sectionSize(0), fm.horizontalAdvance(QStringLiteral("Vencimento")));
    EXPECT_EQ(grade->horizontalHeader()->sectionSize(1), 500);   // a wide column keeps its width
  });
}
// A width the user saved is his choice, narrower than the title or not.
TEST(ConteudoJanela, LarguraSalvaPeloUsuarioFica) {
  TForm form;
  form.setObjectName(QStringLiteral("relSalva"));
  auto* layout = new QVBoxLayout(&form);
  auto* grade = new QTableView(&form);
  QStandardItemModel modelo(1, 2);
  modelo.setHorizontalHeaderLabels({QStringLiteral("Referência"), QStringLiteral("Mercadoria")});
  grade->setModel(&modelo);
  grade->horizontalHeader()->resizeSection(0, 40);
  grade->horizontalHeader()->resizeSection(1, 40);
  MarcarLarguraSalva(*grade, 0);
  layout->addWidget(grade);
  AoAbrir(form, [&] {
    EXPECT_EQ(grade->horizontalHeader()->sectionSize(0), 40);
    EXPECT_GT(grade->horizontalHeader()->sectionSize(1), 40);
  });
}
}  // namespace
