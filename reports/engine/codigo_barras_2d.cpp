// Code 128 and QR symbols stretched over a given area.
#include <qrencode.h>
#include <zint.h>

#include <QPainter>
#include <algorithm>
#include <memory>

#include "reports/engine/codigo_barras.h"

namespace {
struct LiberarSimbolo128 {
  void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
struct LiberarQr {
  void operator()(QRcode* q) const { QRcode_free(q); }
};
}  // namespace

bool DesenharCode128(QPainter& p, const QRectF& area, const QString& dados) {
  const QByteArray d = dados.toLatin1();
  if (d.isEmpty() || area.width() <= 0 || area.height() <= 0) return false;
  std::unique_ptr<zint_symbol, LiberarSimbolo128> s(ZBarcode_Create());
  if (!s) return false;
  s->symbology = BARCODE_CODE128;
  s->show_hrt = 0;
  s->scale = 0.5f;   // one vector unit per module
  if (ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(d.constData()), d.size()) >= ZINT_ERROR)
    return false;
  if (ZBarcode_Buffer_Vector(s.get(), 0) >= ZINT_ERROR || !s->vector || s->vector->width <= 0) return false;
  const double fx = area.width() / s->vector->width;
  const double fy = area.height() / s->vector->height;
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  for (const zint_vector_rect* r = s->vector->rectangles; r; r = r->next)
    p.drawRect(QRectF(area.x() + r->x * fx, area.y() + r->y * fy, r->width * fx, r->height * fy));
  p.restore();
  return true;
}

bool DesenharQrCode(QPainter& p, const QRectF& area, const QString& dados) {
  const QByteArray d = dados.toUtf8();
  if (d.isEmpty()) return false;
  std::unique_ptr<QRcode, LiberarQr> q(QRcode_encodeString8bit(d.constData(), 0, QR_ECLEVEL_M));
  if (!q || q->width <= 0) return false;
  const double lado = std::min(area.width(), area.height());
  const double modulo = lado / q->width;
  const QPointF origem(area.x() + (area.width() - lado) / 2, area.y() + (area.height() - lado) / 2);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  for (int y = 0; y < q->width; ++y)
    for (int x = 0; x < q->width; ++x)
      if (q->data[y * q->width + x] & 1)
        p.drawRect(QRectF(origem.x() + x * modulo, origem.y() + y * modulo, modulo, modulo));
  p.restore();
  return true;
}
