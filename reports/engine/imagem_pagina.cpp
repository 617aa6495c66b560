#include "reports/engine/imagem_pagina.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSaveFile>

#include "reports/engine/rsof1.h"

bool GravarImagemPagina(const tRelSof1& r, int pagina, const QString& arquivo) {
  const std::vector<QPicture>& paginas = r.Paginas();
  if (pagina < 1 || pagina > static_cast<int>(paginas.size())) return false;
  const QPicture& figura = paginas[pagina - 1];
  QSize tamanho(r.LarguraPagina(), r.AlturaPagina());
  if (tamanho.isEmpty()) tamanho = figura.boundingRect().size();
  if (tamanho.isEmpty()) return false;
  QImage imagem(tamanho, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  {
    QPainter p(&imagem);
    p.drawPicture(0, 0, figura);
  }
  QSaveFile saida(arquivo);
  if (!saida.open(QIODevice::WriteOnly)) return false;
  if (!imagem.save(&saida, arquivo.section(u'.', -1).toUpper().toLatin1().constData())) {
    saida.cancelWriting();
    return false;
  }
  return saida.commit();
}
