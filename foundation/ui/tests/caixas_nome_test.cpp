// test-label: gui
// The boxes that only show a text the program puts there (a name beside its
// code, a search field's description), in a window as the application
// object shows it: the start of a long text, and no Tab stop.
#include "foundation/ui/caixas_nome.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "foundation/ui/dbedit.h"

namespace {

const QString kLongo = QStringLiteral("Simples Nacional - tributada pelo Simples Nacional sem permissao de credito");

struct JanelaCaixas {
  QWidget janela;
  QLineEdit* codigo = new QLineEdit(&janela);
  QLineEdit* nome = new QLineEdit(&janela);
  QLineEdit* desligado = new QLineEdit(&janela);
  QLineEdit* seguinte = new QLineEdit(&janela);
  JanelaCaixas() {
    auto* disposicao = new QVBoxLayout(&janela);
    for (QLineEdit* e : {codigo, nome, desligado, seguinte}) {
      e->setFixedWidth(80);
      disposicao->addWidget(e);
    }
    nome->setReadOnly(true);
    desligado->setEnabled(false);
    janela.show();
    QApplication::setActiveWindow(&janela);
  }
};

TEST(CaixasDeNome, TextoLongoMostraOInicio) {
  JanelaCaixas j;
  // The same text set again (as a form refreshes its names) too.
  for (int vez = 0; vez < 2; ++vez)
    for (QLineEdit* e : {j.nome, j.desligado}) {
      e->setText(kLongo);
      EXPECT_EQ(e->cursorPosition(), 0) << vez;
    }
  // A box turned read-only shows its start too; the box the user types in
  // keeps the caret where the typing left it.
  j.codigo->setFocus();
  QTest::keyClicks(j.codigo, kLongo);
  EXPECT_EQ(j.codigo->cursorPosition(), kLongo.size());
  j.seguinte->setText(kLongo);
  j.seguinte->setReadOnly(true);
  EXPECT_EQ(j.seguinte->cursorPosition(), 0);
}

TEST(CaixasDeNome, SoLeituraNaoEParadaDoTab) {
  JanelaCaixas j;
  j.codigo->setFocus();
  QTest::keyClick(j.codigo, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), j.seguinte);
  // Turned editable, it is a stop again; a data-aware box keeps its own.
  j.nome->setReadOnly(false);
  j.codigo->setFocus();
  QTest::keyClick(j.codigo, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), j.nome);
  TDBEdit dados;
  dados.setReadOnly(true);
  dados.ensurePolished();
  EXPECT_EQ(dados.focusPolicy(), Qt::StrongFocus);
}

}  // namespace
