#include "foundation/ui/anglelbl.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr int Mnemonico = Qt::TextShowMnemonic;

// A product of the placement, truncated as every step of it is.
int T(double v) { return static_cast<int>(v); }

bool Entre(int a, int de, int ate) { return a >= de && a <= ate; }

int Horizontal(int a, Qt::Alignment al, double w, double h, double c, double s, int largura) {
  if (al & Qt::AlignRight) {
    int x = largura;
    if (Entre(a, 0, 90)) x = x - T(w * c) - T(h * s);
    else if (Entre(a, 91, 180)) x -= T(h * s);
    else if (Entre(a, 271, 359)) x -= T(w * c);
    return std::max(x, 0);
  }
  if (al & Qt::AlignHCenter) return largura / 2 - T(c * w / 2) - T(h / 2 * s);
  int x = 0;
  if (Entre(a, 91, 180)) x -= T(w * c);
  else if (Entre(a, 181, 270)) x = x - T(w * c) - T(h * s);
  else if (Entre(a, 271, 359)) x -= T(h * s);
  return std::min(x, largura);
}

int Vertical(int a, Qt::Alignment al, double w, double h, double c, double s, int altura) {
  if (al & Qt::AlignBottom) {
    int y = altura;
    if (Entre(a, 0, 90)) y -= T(h * c);
    else if (Entre(a, 181, 270)) y += T(w * s);
    else if (Entre(a, 271, 359)) y = y + T(w * s) - T(h * c);
    return std::max(y, 0);
  }
  if (al & Qt::AlignVCenter) return T(w / 2 * s) + altura / 2 - T(h / 2 * c);
  int y = 0;
  if (Entre(a, 0, 90)) y += T(w * s);
  else if (Entre(a, 91, 180)) y = y + T(w * s) - T(h * c);
  else if (Entre(a, 181, 270)) y -= T(h * c);
  return std::min(y, altura);
}
}  // namespace

TAngleLabel::TAngleLabel(QWidget* pai) : QLabel(pai) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont f = font();
  f.setFamily(QStringLiteral("Arial"));
  setFont(f);
}

void TAngleLabel::SetAngle(int a) {
  angle_ = a >= 0 && a <= 359 ? a : 0;
  update();
}

void TAngleLabel::SetTransparent(bool t) {
  transparent_ = t;
  update();
}

QPoint TAngleLabel::PontoInicial(int angle, Qt::Alignment al, QSize texto, QSize area) {
  const double rad = angle * std::numbers::pi / 180.0;
  const double c = std::cos(rad), s = std::sin(rad);
  const double w = texto.width(), h = texto.height();
  return {Horizontal(angle, al, w, h, c, s, area.width()), Vertical(angle, al, w, h, c, s, area.height())};
}

void TAngleLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!transparent_) p.fillRect(rect(), palette().color(backgroundRole()));
  p.setFont(font());
  const QString texto = text();
  // An empty caption (or a lone accelerator mark) still takes a blank's room.
  const QString medida = texto.isEmpty() || texto == QLatin1String("&") ? texto + QLatin1Char(' ') : texto;
  const QSize tamanho = p.fontMetrics().size(Mnemonico, medida);
  const QPoint inicio = PontoInicial(angle_, alignment(), tamanho, size());
  auto escrever = [&](QPoint em, const QColor& cor) {
    p.save();
    p.translate(em);
    p.rotate(-angle_);
    p.setPen(cor);
    p.drawText(QRect(QPoint(0, 0), tamanho), Mnemonico | Qt::AlignLeft | Qt::AlignTop, texto);
    p.restore();
  };
  if (isEnabled()) {
    escrever(inicio, palette().color(foregroundRole()));
  } else {
    escrever(inicio + QPoint(1, 1), palette().color(QPalette::Light));
    escrever(inicio, palette().color(QPalette::Dark));
  }
}
