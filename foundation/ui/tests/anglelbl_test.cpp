// test-label: gui
// The rotated label: where the turned text starts for each alignment and
// layout, and what it paints.
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/ui/anglelbl.h"

namespace {

const QColor FundoAngulo(128, 128, 128);

TEST(AngleLabel, PontoInicialPorAlinhamentoEAngulo) {
  // A text of 40 x 10 in a label of 100 x 50, worked out from the placement
  // rules by hand.
  struct Caso {
    int angulo;
    Qt::Alignment alinhamento;
    QPoint esperado;
  };
  const Qt::Alignment esqTopo = Qt::AlignLeft | Qt::AlignTop, dirBase = Qt::AlignRight | Qt::AlignBottom,
                      centro = Qt::AlignHCenter | Qt::AlignVCenter;
  const Caso casos[] = {
      {0, esqTopo, {0, 0}},     {0, dirBase, {60, 40}},    {0, centro, {30, 20}},
      {90, esqTopo, {0, 40}},   {90, dirBase, {90, 50}},   {90, centro, {45, 45}},
      {180, esqTopo, {40, 10}}, {180, dirBase, {100, 50}}, {180, centro, {70, 30}},
      {270, esqTopo, {10, 0}},  {270, dirBase, {100, 10}}, {270, centro, {55, 5}},
      {45, esqTopo, {0, 28}},   {45, dirBase, {65, 43}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TAngleLabel::PontoInicial(c.angulo, c.alinhamento, {40, 10}, {100, 50}), c.esperado)
        << c.angulo << " " << c.alinhamento;
}

TEST(AngleLabel, PontoInicialNaoSaiDaArea) {
  // Left/top are held to at most the size, right/bottom to at least 0.
  EXPECT_EQ(TAngleLabel::PontoInicial(90, Qt::AlignLeft | Qt::AlignTop, {40, 10}, {100, 30}), QPoint(0, 30));
  EXPECT_EQ(TAngleLabel::PontoInicial(0, Qt::AlignRight | Qt::AlignBottom, {40, 10}, {20, 5}), QPoint(0, 0));
}

TEST(AngleLabel, AnguloForaDaFaixaViraZero) {
  TAngleLabel l;
  for (auto [dado, fica] : {std::pair{400, 0}, {360, 0}, {-5, 0}, {359, 359}, {45, 45}}) {
    l.SetAngle(dado);
    EXPECT_EQ(l.Angle(), fica) << dado;
  }
}

TEST(AngleLabel, CriadoEmArial) {
  TAngleLabel l;
  EXPECT_EQ(l.font().family(), QStringLiteral("Arial"));
}

class AngleLabelPintura : public ::testing::Test {
protected:
  void SetUp() override {
    QFont f = l.font();
    f.setPixelSize(20);
    l.setFont(f);
    QPalette p = l.palette();
    p.setColor(QPalette::Window, FundoAngulo);
    p.setColor(QPalette::WindowText, Qt::black);
    l.setPalette(p);
    l.SetCaption(QStringLiteral("Etiqueta"));
    l.resize(150, 150);
  }
  QImage Imagem() { return l.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QRect Tinta() {
    const QImage img = Imagem();
    QRect r;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixelColor(x, y) != FundoAngulo) r |= QRect(x, y, 1, 1);
    return r;
  }
  bool Tem(const QColor& cor) {
    const QImage img = Imagem();
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixelColor(x, y) == cor) return true;
    return false;
  }
  TAngleLabel l;
};

TEST_F(AngleLabelPintura, TextoGiradoFicaEmPe) {
  const QRect deitado = Tinta();
  EXPECT_GT(deitado.width(), deitado.height());
  l.SetAngle(90);
  const QRect emPe = Tinta();
  EXPECT_GT(emPe.height(), emPe.width());
  EXPECT_LE(emPe.bottom(), l.fontMetrics().horizontalAdvance(l.Caption()) + 1);
}

TEST_F(AngleLabelPintura, DesabilitadoUsaRealceESombra) {
  l.setEnabled(false);
  const QPalette& p = l.palette();
  EXPECT_TRUE(Tem(p.color(QPalette::Disabled, QPalette::Light)));
  EXPECT_TRUE(Tem(p.color(QPalette::Disabled, QPalette::Dark)));
  EXPECT_FALSE(Tem(Qt::black));
}

TEST_F(AngleLabelPintura, LegendaVaziaPintaSoACor) {
  for (const char* legenda : {"", "&"}) {
    l.SetCaption(QString::fromLatin1(legenda));
    EXPECT_TRUE(Tinta().isEmpty()) << legenda;
  }
}

}  // namespace
