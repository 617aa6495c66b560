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
#include <QTableView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "foundation/ui/componentes.h"
#include "foundation/ui/form.h"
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
}  // namespace
