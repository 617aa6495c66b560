// test-label: gui
// What assistive tools read of a window: controls named by their labels
// (also when the label sits in another panel), symbol buttons named by their
// hints, names the program set kept, and a label's characters placed where
// the label draws them, so that a caption wider than its label shows.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "foundation/ui/nomes_acessiveis.h"

namespace {

QString NomeAcessivel(QWidget* w) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
  return i ? i->text(QAccessible::Name) : QStringLiteral("<sem interface>");
}

// A window with a label in one panel and its control in another, as the
// register forms lay captions and edits.
struct JanelaPaineis {
  QWidget janela;
  QFrame* esquerda = new QFrame(&janela);
  QFrame* direita = new QFrame(&janela);
  QLabel* rotulo = new QLabel(QStringLiteral("&Cidade:"), esquerda);
  QLineEdit* campo = new QLineEdit(direita);
  JanelaPaineis() {
    rotulo->setBuddy(campo);
    janela.resize(400, 100);
  }
};

TEST(NomesAcessiveis, ControlInAnotherPanelIsNamedByItsLabelWhenTheWindowShows) {
  JanelaPaineis j;
  j.janela.show();
  EXPECT_EQ(NomeAcessivel(j.campo), QStringLiteral("Cidade:"));
  // The caption changed while the window was hidden: the next show says so.
  j.janela.hide();
  j.rotulo->setText(QStringLiteral("&Município:"));
  j.janela.show();
  EXPECT_EQ(NomeAcessivel(j.campo), QStringLiteral("Município:"));
}

TEST(NomesAcessiveis, NameTheProgramSetIsKept) {
  JanelaPaineis j;
  j.campo->setAccessibleName(QStringLiteral("Cidade do cliente"));
  j.janela.show();
  EXPECT_EQ(NomeAcessivel(j.campo), QStringLiteral("Cidade do cliente"));
}

TEST(NomesAcessiveis, SymbolButtonsAreNamedByTheirHintAndWordButtonsKeepTheirText) {
  struct Caso {
    QString texto, dica, nome;
  };
  const Caso casos[] = {
      {QStringLiteral("✔"), QStringLiteral("Confirmar"), QStringLiteral("Confirmar")},
      {QString(), QStringLiteral("Imprimir"), QStringLiteral("Imprimir")},
      {QStringLiteral("Gravar"), QStringLiteral("Grava o registro"), QStringLiteral("Gravar")},
      {QStringLiteral("..."), QString(), QStringLiteral("...")},
  };
  for (const Caso& c : casos) {
    QWidget janela;
    auto* b = new QToolButton(&janela);
    b->setText(c.texto);
    b->setToolTip(c.dica);
    janela.show();
    EXPECT_EQ(NomeAcessivel(b), c.nome) << c.texto.toStdString();
  }
}

// The span of the label's whole text on the screen, from its characters.
QRect Extensao(QLabel* l) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(l);
  QAccessibleTextInterface* t = i ? i->textInterface() : nullptr;
  if (!t) return {};
  QRect r;
  for (int k = 0; k < t->characterCount(); ++k) r |= t->characterRect(k);
  return r;
}

TEST(NomesAcessiveis, LabelPublishesItsTextAndWhereItsCharactersAre) {
  QWidget janela;
  auto* largo = new QLabel(QStringLiteral("Razão Social:"), &janela);
  auto* estreito = new QLabel(QStringLiteral("Razão Social:"), &janela);
  largo->setGeometry(10, 10, 300, 20);
  estreito->setGeometry(10, 40, 30, 20);
  janela.resize(400, 100);
  janela.show();
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(largo);
  ASSERT_TRUE(i && i->textInterface());
  EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Razão Social:"));
  EXPECT_EQ(i->textInterface()->text(0, 5), QStringLiteral("Razão"));

  const QRect areaLargo(largo->mapToGlobal(QPoint(0, 0)), largo->size());
  const QRect textoLargo = Extensao(largo);
  EXPECT_TRUE(areaLargo.contains(textoLargo)) << textoLargo.width();
  EXPECT_EQ(textoLargo.width(), largo->fontMetrics().horizontalAdvance(largo->text()));
  // The same caption in a label too narrow for it runs past the label's edge.
  const QRect areaEstreito(estreito->mapToGlobal(QPoint(0, 0)), estreito->size());
  EXPECT_GT(Extensao(estreito).right(), areaEstreito.right());
}

TEST(NomesAcessiveis, RightAlignedAndWrappedLabelsPlaceTheirText) {
  QWidget janela;
  auto* direita = new QLabel(QStringLiteral("Total:"), &janela);
  direita->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  direita->setGeometry(0, 0, 200, 20);
  auto* quebra = new QLabel(QStringLiteral("uma frase longa que quebra em linhas"), &janela);
  quebra->setWordWrap(true);
  quebra->setGeometry(0, 30, 80, 200);
  janela.resize(300, 300);
  janela.show();
  const QRect area(direita->mapToGlobal(QPoint(0, 0)), direita->size());
  EXPECT_EQ(Extensao(direita).right(), area.right());
  const QRect texto = Extensao(quebra);
  EXPECT_LE(texto.width(), 80);
  EXPECT_GT(texto.height(), quebra->fontMetrics().height());
}

TEST(NomesAcessiveis, PictureLabelKeepsQtsOwnForm) {
  QWidget janela;
  auto* figura = new QLabel(&janela);
  QPixmap p(8, 8);
  p.fill(Qt::red);
  figura->setPixmap(p);
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(figura);
  ASSERT_TRUE(i);
  EXPECT_EQ(i->textInterface(), nullptr);
}

}  // namespace

// Controls that no label names take what a user reads around them: the
// label at their left on the row (a second box of "Cidade:"), the title
// above them, their hint; a grid its tab's title; the program's label loses
// its "&" without a buddy too; a scroll pane leaves the Tab order.
TEST(NomesAcessiveis, ControlsWithoutLabelAreNamedByWhatSurroundsThem) {
  QWidget janela;
  janela.resize(600, 300);
  auto* rotuloCidade = new QLabel(QStringLiteral("Cidade:"), &janela);
  rotuloCidade->setGeometry(8, 10, 60, 22);
  auto* codigo = new QLineEdit(&janela);
  codigo->setGeometry(70, 10, 50, 22);
  rotuloCidade->setBuddy(codigo);
  auto* nomeCidade = new QLineEdit(&janela);
  nomeCidade->setGeometry(125, 10, 150, 22);
  auto* titulo = new QLabel(QStringLiteral("Valor"), &janela);
  titulo->setGeometry(300, 40, 60, 20);
  auto* valor = new QLineEdit(&janela);
  valor->setGeometry(300, 62, 60, 22);
  auto* comDica = new QLineEdit(&janela);
  comDica->setGeometry(400, 200, 60, 22);
  comDica->setToolTip(QStringLiteral("Procurar o cliente\nF3 abre a busca"));
  auto* abas = new QTabWidget(&janela);
  abas->setGeometry(8, 100, 280, 150);
  auto* grade = new QTableWidget(2, 2);
  abas->addTab(grade, QStringLiteral("&Itens"));
  auto* rolagem = new QScrollArea(&janela);
  rolagem->setGeometry(400, 100, 100, 50);
  janela.show();
  EXPECT_EQ(NomeAcessivel(codigo), QStringLiteral("Cidade:"));
  EXPECT_EQ(NomeAcessivel(nomeCidade), QStringLiteral("Cidade:"));
  EXPECT_EQ(NomeAcessivel(valor), QStringLiteral("Valor"));
  EXPECT_EQ(NomeAcessivel(comDica), QStringLiteral("Procurar o cliente"));
  EXPECT_EQ(NomeAcessivel(grade), QStringLiteral("Itens"));
  EXPECT_EQ(rolagem->focusPolicy(), Qt::NoFocus);
}
