// test-label: gui
// The chosen-button colour toggle.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "business/cor_botao.h"

namespace {

QColor Cor(const QWidget& w) { return w.palette().color(QPalette::ButtonText); }

void Pintar(QWidget& w, const QColor& cor) {
  QPalette p = w.palette();
  p.setColor(QPalette::ButtonText, cor);
  w.setPalette(p);
}

TEST(AlternarCorBotao, AzulEPretoSeAlternam) {
  QPushButton pagar;
  Pintar(pagar, Qt::black);
  AlternarCorBotao(&pagar);
  EXPECT_EQ(Cor(pagar), QColor(Qt::blue));
  AlternarCorBotao(&pagar);
  EXPECT_EQ(Cor(pagar), QColor(Qt::black));
  QToolButton rapido;
  Pintar(rapido, Qt::blue);
  AlternarCorBotao(&rapido);
  EXPECT_EQ(Cor(rapido), QColor(Qt::black));
}

TEST(AlternarCorBotao, OutraCorOuOutroControleFicam) {
  QPushButton vermelho;
  Pintar(vermelho, Qt::red);
  AlternarCorBotao(&vermelho);
  EXPECT_EQ(Cor(vermelho), QColor(Qt::red));
  QLabel rotulo;
  Pintar(rotulo, Qt::black);
  AlternarCorBotao(&rotulo);
  EXPECT_EQ(Cor(rotulo), QColor(Qt::black));
  AlternarCorBotao(nullptr);
}

}  // namespace
