#include "reports/engine/codigo_barras.h"

#include <zint.h>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <memory>

namespace {
// The size of an EAN-13 symbol with its digits, in modules.
constexpr double kLarguraModulos = 113.0;
constexpr double kAlturaModulos = 58.2;

struct Liberar {
  void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
using Simbolo = std::unique_ptr<zint_symbol, Liberar>;

// The symbol in vector form, one unit per module; nullptr for invalid data.
// Always EAN-13: shorter codes are padded with zeros on the left (the
// library would take them for EAN-8 or an add-on).
Simbolo Codificar(const QString& dados) {
  QByteArray d = dados.trimmed().toLatin1();
  if (d.isEmpty() || d.size() > 13) return nullptr;
  for (char c : d)
    if (c < '0' || c > '9') return nullptr;
  if (d.size() < 12) d = QByteArray(12 - d.size(), '0') + d;
  Simbolo s(ZBarcode_Create());
  if (!s) return nullptr;
  s->symbology = BARCODE_EANX;
  s->scale = 0.5f;   // vector units of one module
  if (ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(d.constData()), d.size()) >= ZINT_ERROR)
    return nullptr;
  if (ZBarcode_Buffer_Vector(s.get(), 0) >= ZINT_ERROR || !s->vector) return nullptr;
  return s;
}
}  // namespace

QSizeF TamanhoCodigoBarras(double larguraBarra) {
  return {kLarguraModulos * larguraBarra, kAlturaModulos * larguraBarra};
}

bool DesenharCodigoBarras(QPainter& p, QPointF origem, const QString& dados, double larguraBarra, double escalaX,
                          double escalaY) {
  Simbolo s = Codificar(dados);
  if (!s) return false;
  const double fx = larguraBarra * escalaX, fy = larguraBarra * escalaY;
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  for (const zint_vector_rect* r = s->vector->rectangles; r; r = r->next)
    p.drawRect(QRectF(origem.x() + r->x * fx, origem.y() + r->y * fy, r->width * fx, r->height * fy));
  p.setPen(Qt::black);
  for (const zint_vector_string* t = s->vector->strings; t; t = t->next) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, static_cast<int>(t->fsize * fy)));
    p.setFont(f);
    const QString texto = QString::fromLatin1(reinterpret_cast<const char*>(t->text), t->length);
    const double largura = QFontMetricsF(f, p.device()).horizontalAdvance(texto);
    double x = origem.x() + t->x * fx;
    if (t->halign == 0) x -= largura / 2;
    else if (t->halign == 2) x -= largura;
    p.drawText(QPointF(x, origem.y() + t->y * fy), texto);
  }
  p.restore();
  return true;
}
