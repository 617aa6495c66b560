#include "invoicing/printing/folha_danfe.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

FolhaDanfe::FolhaDanfe(QPainter& p, int dpiX, int dpiY) : p_(p), kx_(dpiX / 25.4), ky_(dpiY / 25.4) {
  p_.save();
  QPen caneta(Qt::black);
  caneta.setWidthF(0.2 * kx_);
  p_.setPen(caneta);
  p_.setBrush(Qt::NoBrush);
}

FolhaDanfe::~FolhaDanfe() { p_.restore(); }

QFont FolhaDanfe::Fonte(int decimosMm, bool negrito) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPointSizeF(decimosMm / 10.0 * 72.0 / 25.4);
  f.setBold(negrito);
  return f;
}

void FolhaDanfe::Caixa(const QRectF& r, const QString& rotulo, const QString& valor, int alinhamento,
                       int decimosValor, bool negrito) {
  Retangulo(r);
  Texto(QRectF(r.x() + 0.6, r.y() + 0.3, r.width() - 1.2, 2.2), rotulo, Fonte(15));
  Texto(QRectF(r.x() + 0.6, r.y() + 2.5, r.width() - 1.2, r.height() - 2.6), valor, Fonte(decimosValor, negrito),
        alinhamento | Qt::AlignTop);
}

void FolhaDanfe::Texto(const QRectF& r, const QString& texto, const QFont& fonte, int flags) {
  p_.setFont(fonte);
  p_.drawText(Dots(r), flags | Qt::TextWordWrap, texto);
}

double FolhaDanfe::AlturaTexto(double largura, const QString& texto, const QFont& fonte) const {
  const QFontMetricsF m(fonte, p_.device());
  return m.boundingRect(QRectF(0, 0, largura * kx_, 1e7), Qt::TextWordWrap, texto).height() / ky_;
}

void FolhaDanfe::Retangulo(const QRectF& r) { p_.drawRect(Dots(r)); }

void FolhaDanfe::Preencher(const QRectF& r, const QColor& cor) { p_.fillRect(Dots(r), cor); }

void FolhaDanfe::Linha(double x1, double y1, double x2, double y2) {
  p_.drawLine(QPointF(x1 * kx_, y1 * ky_), QPointF(x2 * kx_, y2 * ky_));
}

void FolhaDanfe::Titulo(double x, double y, const QString& texto) {
  Texto(QRectF(x, y, 190, 2.8), texto, Fonte(20, true));
}

QString ChaveEmGrupos(const QString& chave) {
  QString saida;
  for (int i = 0; i < chave.size(); i += 4) {
    if (!saida.isEmpty()) saida += u' ';
    saida += chave.mid(i, 4);
  }
  return saida;
}

QString FormatarCnpjCpf(const QString& numero) {
  if (numero.size() == 14)
    return numero.left(2) + u'.' + numero.mid(2, 3) + u'.' + numero.mid(5, 3) + u'/' + numero.mid(8, 4) + u'-' +
           numero.mid(12);
  if (numero.size() == 11)
    return numero.left(3) + u'.' + numero.mid(3, 3) + u'.' + numero.mid(6, 3) + u'-' + numero.mid(9);
  return numero;
}
