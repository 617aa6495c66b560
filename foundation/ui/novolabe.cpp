#include "foundation/ui/novolabe.h"

#include <QCheckBox>
#include <QCursor>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

#include "foundation/ui/form.h"

namespace {
// The label's form (or, without one, its window) is the one the person is
// working in.
bool FormularioAtivo(const QWidget* w) {
  const TForm* form = FormularioDe(const_cast<QWidget*>(w));
  if (!form) return w->isActiveWindow();
  if (QMdiSubWindow* sub = form->SubJanela())
    return sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub && sub->isActiveWindow();
  return form->isActiveWindow();
}

// Text drawn with its top-left corner at (x, y).
void Escrever(QPainter& p, int x, int y, const QString& texto, const QColor& cor) {
  p.setPen(cor);
  p.drawText(x, y + p.fontMetrics().ascent(), texto);
}

struct Legenda {
  QString texto;     // the caption without its first "&"
  int amp = -1;      // where that "&" stood; -1 without one
  int antes = 0;     // width of the text before it
};

Legenda LerLegenda(const QString& caption, const QFontMetrics& fm) {
  Legenda l{caption, static_cast<int>(caption.indexOf(QLatin1Char('&'))), 0};
  if (l.amp >= 0) {
    l.antes = fm.horizontalAdvance(caption.left(l.amp));
    l.texto.remove(l.amp, 1);
  }
  return l;
}
}  // namespace

tNovoLabel::tNovoLabel(QWidget* pai) : QLabel(pai), timer_(new QTimer(this)) {
  setMouseTracking(true);
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, &tNovoLabel::VerificarCursor);
}

void tNovoLabel::SetFator(float f) {
  fator_ = f;
  const QFontMetrics fm(font());
  long largura = 0;
  for (const QChar c : text()) largura += std::lround(fm.horizontalAdvance(c) * static_cast<double>(f));
  resize(static_cast<int>(largura), height());
  update();
}

void tNovoLabel::SetAngle(int a) { angle_ = a >= 0 && a <= 359 ? a : 0; }

void tNovoLabel::SetAlignVertical(TAlignVertical a) { Mudar(alignVertical_, a); }

void tNovoLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  const QFontMetrics fm(font());
  const Legenda l = LerLegenda(text(), fm);
  const int largura = fm.horizontalAdvance(l.texto);
  const int y = alignVertical_.testFlag(avCenter) ? (height() - fm.height()) / 2 : 0;
  int x = 0;
  if (alignment() & Qt::AlignRight)
    x = width() - largura;
  else if (alignment() & Qt::AlignHCenter)
    x = (width() - largura) / 2;
  if (!transparent_) p.fillRect(rect(), palette().color(backgroundRole()));
  const int bx = x + esquerda_, by = y + topo_;
  if (sh1_ + sv1_ != 0) Escrever(p, bx + sh1_, by + sv1_, l.texto, Qt::white);
  if (sh2_ + sv2_ != 0) Escrever(p, bx + sh2_, by + sv2_, l.texto, Qt::black);
  const QColor cor = palette().color(foregroundRole());
  if (fator_ == 0) {
    Escrever(p, bx, by, l.texto, cor);
  } else {
    for (int i = 0; i < l.texto.size(); ++i) {
      const double w = fm.horizontalAdvance(l.texto[i]);
      Escrever(p, static_cast<int>(std::lround(w * (bx + i) * fator_)), by, l.texto.mid(i, 1), cor);
    }
  }
  if (l.amp >= 0 && l.amp < l.texto.size()) {
    QFont sublinhada = font();
    sublinhada.setUnderline(true);
    p.setFont(sublinhada);
    Escrever(p, bx + l.antes, by, l.texto.mid(l.amp, 1), cor);
  }
  const int w = width(), h = height();
  if (sublinhado_ && sublinhadoPosicao_ == 0) {
    p.setPen(Qt::black);
    p.drawLine(0, h - 3, w - 1, h - 3);
    p.setPen(Qt::white);
    p.drawLine(0, h - 5, w - 1, h - 5);
  } else if (sublinhado_ && sublinhadoPosicao_ == 1) {
    p.setPen(Qt::black);
    p.drawLine(w - 3, 0, w - 3, h - 1);
    p.setPen(Qt::white);
    p.drawLine(w - 5, 0, w - 5, h - 1);
  }
  if (bevel_ == 1) {
    p.setPen(Qt::white);
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
  }
}

void tNovoLabel::CopiarDica() {
  if (buddy()) setToolTip(buddy()->toolTip());
}

void tNovoLabel::mouseMoveEvent(QMouseEvent* e) {
  QLabel::mouseMoveEvent(e);
  if (ativo_ != 0 && FormularioAtivo(this)) {
    CopiarDica();
    timer_->start();
    cursor_ = e->globalPosition().toPoint();
    Realcar();
  }
  if (onMouseMove2) onMouseMove2();
}

void tNovoLabel::Realcar() {
  if (ativo_ == -1) {
    QFont f = font();
    f.setBold(true);
    setFont(f);
    return;
  }
  if (sh1_ != 0 || sv1_ != 0 || sh2_ != 0 || sv2_ != 0) return;
  sh1_ = sv1_ = -ativo_;
  sh2_ = sv2_ = ativo_;
  update();
}

void tNovoLabel::VerificarCursor() {
  CopiarDica();
  if (QCursor::pos() == cursor_) return;
  timer_->stop();
  Desfazer();
}

void tNovoLabel::Desfazer() {
  if (ativo_ == -1) {
    QFont f = font();
    f.setBold(false);
    setFont(f);
    return;
  }
  sh1_ = sv1_ = sh2_ = sv2_ = 0;
  update();
}

void tNovoLabel::mousePressEvent(QMouseEvent* e) {
  QLabel::mousePressEvent(e);
  if (e->button() != Qt::LeftButton) return;
  QWidget* controle = buddy();
  if (controle && controle->isEnabled() && controle->isVisible()) {
    if (auto* caixa = qobject_cast<QCheckBox*>(controle))
      caixa->click();
    else
      controle->setFocus(Qt::MouseFocusReason);
  }
  if (onMouseDown2) onMouseDown2();
}
