#include "foundation/ui/foco.h"

#include <QAbstractScrollArea>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextEdit>
#include <QWidget>

void FocarControle(QWidget* controle) {
  if (!controle) return;
  for (QWidget* w = controle; w && !w->isWindow(); w = w->parentWidget())
    if (auto* paginas = qobject_cast<QStackedWidget*>(w->parentWidget())) paginas->setCurrentWidget(w);
  controle->setFocus(Qt::OtherFocusReason);
}

namespace {
// A frame around other controls (a scroll area, the MDI area) is no place
// to type or choose in.
bool Moldura(const QWidget& w) { return qobject_cast<const QScrollArea*>(&w) || qobject_cast<const QMdiArea*>(&w); }

bool PodeFocar(const QWidget& janela, const QWidget& w) {
  return janela.isAncestorOf(&w) && (w.focusPolicy() & Qt::TabFocus) && w.isEnabled() && w.isVisibleTo(&janela) &&
         !w.focusProxy() && !Moldura(w);
}

bool FocoDentro(const QWidget& janela) {
  const QWidget* f = const_cast<QWidget&>(janela).focusWidget();
  if (!f) return false;
  if (f == &janela) return f->focusPolicy() != Qt::NoFocus;
  return janela.isAncestorOf(f) && f->isEnabled() && f->isVisibleTo(&janela) && !Moldura(*f) &&
         f->focusPolicy() != Qt::NoFocus;
}
}  // namespace

QWidget* PrimeiroControle(QWidget& janela) {
  for (QWidget* w = janela.nextInFocusChain(); w && w != &janela; w = w->nextInFocusChain())
    if (PodeFocar(janela, *w)) return w;
  return nullptr;
}

void FocarAoAbrir(QWidget& janela) {
  if (FocoDentro(janela)) {
    QWidget* f = janela.focusWidget();
    // Given while the window was hidden: given again, so that it reaches the
    // window now on the screen.
    if (!f->hasFocus() && janela.isVisible()) f->setFocus(Qt::ActiveWindowFocusReason);
    return;
  }
  if (QWidget* w = PrimeiroControle(janela)) {
    FocarControle(w);
    return;
  }
  // Nothing to type in: the window itself holds the keys, by its caption.
  if (janela.focusPolicy() == Qt::NoFocus) janela.setFocusPolicy(Qt::ClickFocus);
  if (janela.accessibleName().isEmpty()) janela.setAccessibleName(janela.windowTitle());
  janela.setFocus(Qt::ActiveWindowFocusReason);
}
