// test-label: gui
// Pictures: JPEG quality, fitting into a box, transparent drawing.
#include "foundation/ui/imagens.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QImage Gradiente() {
  QImage imagem(64, 48, QImage::Format_RGB32);
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x) imagem.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
  return imagem;
}

QByteArray JpegDoQt(const QImage& imagem, int qualidade) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter escritor(&buffer, "jpeg");
  escritor.setQuality(qualidade);
  escritor.write(imagem);
  return buffer.data();
}

QByteArray Ler(const QString& caminho) {
  QFile f(caminho);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}
}  // namespace

TEST(Imagens, ComprimirJpegUsaAQualidadeAbsolutaEntre1E100) {
  QTemporaryDir pasta;
  const QString origem = pasta.filePath("foto.jpg");
  ASSERT_TRUE(Gradiente().save(origem, "jpeg", 95));
  const QImage carregada(origem);
  const struct {
    int pedida, usada;
  } casos[] = {{-50, 50}, {0, 1}, {250, 100}, {75, 75}};
  for (const auto& c : casos) {
    const QString destino = pasta.filePath(QString("saida%1.jpg").arg(c.pedida));
    ASSERT_TRUE(ComprimirJpeg(c.pedida, origem, destino));
    EXPECT_EQ(Ler(destino), JpegDoQt(carregada, c.usada)) << c.pedida;
  }
  EXPECT_FALSE(ComprimirJpeg(50, pasta.filePath("falta.jpg"), pasta.filePath("x.jpg")));
}

TEST(Imagens, AjustarImagemReduzMasNuncaAmplia) {
  QWidget caixa;
  QLabel imagem(&caixa);
  imagem.setPixmap(QPixmap(40, 20));
  AjustarImagem(imagem, 100, 100, true);
  EXPECT_EQ(imagem.size(), QSize(40, 20));      // smaller than the box: natural size
  EXPECT_EQ(imagem.pos(), QPoint(30, 40));      // half the spare room
  imagem.setPixmap(QPixmap(400, 200));
  AjustarImagem(imagem, 100, 100, false);
  EXPECT_EQ(imagem.size(), QSize(100, 50));     // 25%: the width decides
  EXPECT_TRUE(imagem.hasScaledContents());
  imagem.setPixmap(QPixmap(300, 301));
  AjustarImagem(imagem, 100, 100, false);
  EXPECT_EQ(imagem.size(), QSize(99, 99));      // 33% is the largest whole step that fits
}

TEST(Imagens, DesenharTransparenteDeixaDeFora) {
  QImage fundo(4, 1, QImage::Format_RGB32);
  fundo.fill(Qt::white);
  QImage figura(2, 1, QImage::Format_RGB32);
  figura.setPixel(0, 0, qRgb(255, 0, 255));   // the transparent colour
  figura.setPixel(1, 0, qRgb(0, 0, 255));
  {
    QPainter p(&fundo);
    p.setOpacity(1.0);
    DesenharTransparente(p, QPixmap::fromImage(figura), 1, QColor(255, 0, 255), 0);
  }
  EXPECT_EQ(QColor(fundo.pixel(1, 0)), QColor(Qt::white));
  EXPECT_EQ(QColor(fundo.pixel(2, 0)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(fundo.pixel(0, 0)), QColor(Qt::white));
}
