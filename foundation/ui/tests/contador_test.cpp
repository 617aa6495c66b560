// test-label: gui
// The progress panel: its layout by what it shows, and cancelling from
// inside the caller's loop.
#include "foundation/ui/contador.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

TEST(tContador, CentradoNoDonoEAjustadoAoQueMostra) {
  QWidget dono;
  dono.resize(417, 293);
  auto* c = new tContador(&dono);
  EXPECT_EQ(c->width(), 217);
  EXPECT_EQ(c->pos(), QPoint(100, 100));
  EXPECT_EQ(c->Gauge()->value(), 10);
  EXPECT_EQ(c->height(), 58 + 7);   // the inner panel ends at 58
  c->SetCaption1("Lendo clientes");
  EXPECT_EQ(c->Legenda1()->y(), 58 + 3);
  c->SetCanCancel(true);
  EXPECT_EQ(c->Botao()->text(), "Cancelar");
  EXPECT_EQ(c->Botao()->y(), c->Legenda1()->geometry().bottom() + 1 + 3);
  EXPECT_EQ(c->height(), c->Botao()->geometry().bottom() + 1 + 7);
  c->SetCaption1("");
  EXPECT_TRUE(c->Legenda1()->isHidden());
  EXPECT_EQ(c->Botao()->y(), 58 + 3);
}

TEST(tContador, MaximoVoltaOProgressoAZero) {
  tContador c(nullptr);
  c.SetProgress(40);
  c.SetMaxValue(500);
  EXPECT_EQ(c.Progress(), 0);
  EXPECT_EQ(c.Gauge()->maximum(), 500);
  c.SetProgress(250);
  EXPECT_EQ(c.Gauge()->value(), 250);
}

TEST(tContador, CancelarDuranteOLaco) {
  QWidget dono;
  auto* c = new tContador(&dono);
  c->SetCanCancel(true);
  c->SetMaxValue(100000);
  dono.show();
  QTimer::singleShot(0, c->Botao(), &QPushButton::click);
  int i = 0;
  for (; i < 100000 && !c->Cancel(); ++i) c->SetProgress(i);
  EXPECT_TRUE(c->Cancel());
  EXPECT_LT(i, 100000);
}

TEST(tContador, SemCancelarOLacoNaoProcessaEventos) {
  QWidget dono;
  auto* c = new tContador(&dono);
  bool disparou = false;
  QTimer::singleShot(0, [&] { disparou = true; });
  for (int i = 0; i < 100; ++i) c->SetProgress(i);
  EXPECT_FALSE(disparou);
  QCoreApplication::processEvents();
  EXPECT_TRUE(disparou);
}
