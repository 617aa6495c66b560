#include "foundation/ui/imagens.h"

#include <QBitmap>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <cmath>

#include "foundation/ini/caminho.h"

namespace {
int Escalar(int lado, int escala) { return static_cast<int>(std::lround(lado * escala / 100.0)); }
}  // namespace

void AjustarImagem(QLabel& imagem, int altura, int largura, bool centralizar) {
  const QSize natural = imagem.pixmap().size();
  if (natural.isEmpty()) return;
  int escala = 100;
  while (escala > 1 && (Escalar(natural.height(), escala) > altura || Escalar(natural.width(), escala) > largura))
    --escala;
  const int h = Escalar(natural.height(), escala);
  const int w = Escalar(natural.width(), escala);
  imagem.setScaledContents(true);
  imagem.resize(w, h);
  if (centralizar) imagem.move((largura - w) / 2, (altura - h) / 2);
}

bool ComprimirJpeg(int qualidade, const QString& origem, const QString& destino) {
  int q = std::abs(qualidade);
  if (q == 0) q = 1;
  if (q > 100) q = 100;
  const QImage imagem = QImageReader(ResolverCaminho(origem)).read();
  if (imagem.isNull()) return false;
  QImageWriter escritor(ResolverCaminho(destino), "jpeg");
  escritor.setQuality(q);
  return escritor.write(imagem);
}

void DesenharTransparente(QPainter& destino, const QPixmap& bitmap, int x, const QColor& transparente, int y) {
  QPixmap recorte = bitmap;
  recorte.setMask(bitmap.createMaskFromColor(transparente, Qt::MaskInColor));
  destino.save();
  destino.drawPixmap(x, y, recorte);
  destino.restore();
}
