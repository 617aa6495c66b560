// test-label: gui
// What assistive tools read of a window: controls named by their labels
// (also when the label sits in another panel), symbol buttons named by their
// hints, names the program set kept, and a label's characters placed where
// the label draws them, so that a caption wider than its label shows.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>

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

// Set before the window shows, or once it is up (a look-up names its list
// by what it lists as it shows): a part shown later does not undo it.
TEST(NomesAcessiveis, NameTheProgramSetIsKept) {
  JanelaPaineis j;
  j.campo->setAccessibleName(QStringLiteral("Cidade do cliente"));
  j.janela.show();
  EXPECT_EQ(NomeAcessivel(j.campo), QStringLiteral("Cidade do cliente"));
  auto* lista = new QTableWidget(2, 1, &j.janela);
  lista->setHorizontalHeaderLabels({QStringLiteral("Cidade")});
  lista->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(NomeAcessivel(lista), QStringLiteral("Cidade"));
  lista->setAccessibleName(QStringLiteral("Cidades"));
  auto* painel = new QFrame(&j.janela);
  new QLineEdit(painel);
  painel->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(NomeAcessivel(lista), QStringLiteral("Cidades"));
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

namespace {

// A value shown in a label beside its caption is a read-only box: named by
// the caption, its text the content, empty or not.
TEST(NomesAcessiveis, ValueBesideItsCaptionIsAReadOnlyBoxNamedByIt) {
  QWidget janela;
  auto* legenda = new QLabel(QStringLiteral("Contas Vencidas:"), &janela);
  legenda->setGeometry(8, 8, 120, 22);
  auto* valor = new QLabel(&janela);
  valor->setGeometry(130, 8, 100, 22);
  legenda->setBuddy(valor);
  janela.resize(300, 60);
  janela.show();
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(valor);
  ASSERT_TRUE(i && i->textInterface());
  for (const QString texto : {QString(), QStringLiteral("R$ 80,00")}) {
    valor->setText(texto);
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Contas Vencidas:"));
    EXPECT_EQ(i->text(QAccessible::Value), texto);
    EXPECT_EQ(i->textInterface()->text(0, i->textInterface()->characterCount()), texto);
    EXPECT_EQ(i->role(), QAccessible::EditableText);
    EXPECT_TRUE(i->state().readOnly);
  }
  // The caption itself stays a caption.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(legenda)->role(), QAccessible::StaticText);
}

// What a window shows once it is up (a tab page chosen, a panel opened, a
// row added) is named by what stands around it once the moment's events
// are done: the caption at its left, the page's title for a text area
// alone on it, the title above a row.
TEST(NomesAcessiveis, PartsShownAfterTheWindowAreNamedToo) {
  QWidget janela;
  janela.resize(600, 400);
  auto* abas = new QTabWidget(&janela);
  abas->setGeometry(0, 0, 600, 150);
  abas->addTab(new QWidget, QStringLiteral("Geral"));
  auto* filtro = new QWidget;
  (new QLabel(QStringLiteral("Categoria:"), filtro))->setGeometry(8, 8, 80, 22);
  auto* categoria = new QLineEdit(filtro);
  categoria->setGeometry(90, 8, 60, 22);
  abas->addTab(filtro, QStringLiteral("Filtro"));
  auto* notas = new QWidget;
  auto* notasLayout = new QHBoxLayout(notas);
  auto* observacao = new QPlainTextEdit;
  observacao->setReadOnly(true);
  notasLayout->addWidget(observacao);
  abas->addTab(notas, QStringLiteral("&Observações"));
  auto* painel = new QFrame(&janela);
  painel->setGeometry(0, 160, 300, 40);
  (new QLabel(QStringLiteral("Vlr Entrada:"), painel))->setGeometry(4, 4, 90, 22);
  auto* entrada = new QLineEdit(painel);
  entrada->setGeometry(96, 4, 80, 22);
  painel->hide();
  auto* titulo = new QLabel(QStringLiteral("Locatário(s):"), &janela);
  titulo->setGeometry(8, 210, 200, 20);
  janela.show();

  // One step of the user at a time, each named once its events are done.
  QLineEdit* linha = nullptr;
  struct Passo {
    std::function<void()> fazer;
    std::function<QWidget*()> controle;
    const char* nome;
  };
  const Passo passos[] = {
      {[&] { abas->setCurrentWidget(filtro); }, [&] { return categoria; }, "Categoria:"},
      {[&] { abas->setCurrentWidget(notas); }, [&] { return observacao; }, "Observações"},
      {[&] { painel->show(); }, [&] { return entrada; }, "Vlr Entrada:"},
      {[&] {
         // A row as the registers add theirs: a panel holding its boxes.
         auto* painelLinha = new QWidget(&janela);
         painelLinha->setGeometry(8, 232, 400, 22);
         linha = new QLineEdit(painelLinha);
         linha->setGeometry(0, 0, 54, 22);
         painelLinha->show();
       },
       [&] { return linha; }, "Locatário(s):"},
  };
  for (const Passo& p : passos) {
    p.fazer();
    QCoreApplication::processEvents();
    EXPECT_EQ(NomeAcessivel(p.controle()), QString::fromUtf8(p.nome)) << p.nome;
  }
}

// A box on a row of a form without a caption continues the row above it
// (the customer's name under its code); a box the mouse alone focuses is
// named like the others.
TEST(NomesAcessiveis, BoxOnAFormRowWithoutCaptionReadsAsTheRowAbove) {
  QWidget janela;
  auto* formulario = new QFormLayout(&janela);
  auto* codigo = new QLineEdit;
  auto* nome = new QLineEdit;
  nome->setReadOnly(true);
  nome->setFocusPolicy(Qt::ClickFocus);
  auto* contrato = new QLineEdit;
  auto* imovel = new QLineEdit;
  imovel->setReadOnly(true);
  formulario->addRow(QStringLiteral("Cliente:"), codigo);
  formulario->setWidget(1, QFormLayout::FieldRole, nome);
  formulario->addRow(QStringLiteral("Contrato:"), contrato);
  formulario->setWidget(3, QFormLayout::FieldRole, imovel);
  janela.show();
  EXPECT_EQ(NomeAcessivel(nome), QStringLiteral("Cliente:"));
  EXPECT_EQ(NomeAcessivel(imovel), QStringLiteral("Contrato:"));
}

}  // namespace
