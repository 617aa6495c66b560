// The barcode picture of a slip.
#include "finance/collection/imagem_codigo_barra.h"

#include <QPainter>

#include "finance/collection/boleto/codigo_barra.h"

namespace {
constexpr int kAlturaBarras = 50;
constexpr int kLarguraEstreita = 1;
constexpr int kLarguraLarga = 3;

int LarguraElementoBarras(QChar c) { return c == QLatin1Char('1') ? kLarguraLarga : kLarguraEstreita; }
}  // namespace

QImage ImagemPadraoBarras(const QString& padrao) {
  if (padrao == QLatin1String("Erro")) {
    QImage erro(40, kAlturaBarras, QImage::Format_RGB32);
    erro.fill(Qt::white);
    QPainter p(&erro);
    p.setPen(Qt::black);
    p.drawText(erro.rect(), Qt::AlignCenter, padrao);
    return erro;
  }
  int largura = 0;
  for (QChar c : padrao) largura += LarguraElementoBarras(c);
  QImage imagem(std::max(largura, 1), kAlturaBarras, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  int x = 0;
  for (int i = 0; i < padrao.size(); ++i) {
    const int w = LarguraElementoBarras(padrao.at(i));
    if (i % 2 == 0)
      for (int j = 0; j < w; ++j)
        for (int y = 0; y < kAlturaBarras; ++y) imagem.setPixel(x + j, y, qRgb(0, 0, 0));
    x += w;
  }
  return imagem;
}

QImage ImagemCodigoBarra(const TgbCobCodBar& codigo) { return ImagemPadraoBarras(codigo.Padrao()); }
