#include "foundation/ui/foco.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QRadioButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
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

namespace {
// A button runs a command (Enter on it runs it) and a tab bar only turns
// pages: the keys start on a box, list or choice the user fills, on those
// only when the window has nothing else.
bool NadaAPreencher(const QWidget& w) {
  if (qobject_cast<const QTabBar*>(&w)) return true;
  return qobject_cast<const QAbstractButton*>(&w) && !qobject_cast<const QCheckBox*>(&w) &&
         !qobject_cast<const QRadioButton*>(&w);
}
}  // namespace

QWidget* PrimeiroControle(QWidget& janela) {
  QWidget* botao = nullptr;
  for (QWidget* w = janela.nextInFocusChain(); w && w != &janela; w = w->nextInFocusChain()) {
    if (!PodeFocar(janela, *w)) continue;
    if (!NadaAPreencher(*w)) return w;
    if (!botao) botao = w;
  }
  return botao;
}

namespace {
// An MDI frame that activates focuses its first Tab stop itself, of any kind:
// a button it picked so is no choice of the form's.
bool EscolhaDaMoldura(QWidget& janela) {
  QWidget* f = janela.focusWidget();
  if (!f || !qobject_cast<QMdiSubWindow*>(janela.parentWidget()) || !NadaAPreencher(*f)) return false;
  for (QWidget* w = janela.nextInFocusChain(); w && w != &janela; w = w->nextInFocusChain())
    if (PodeFocar(janela, *w)) return w == f;
  return false;
}
}  // namespace

void FocarAoAbrir(QWidget& janela) {
  if (EscolhaDaMoldura(janela))
    if (QWidget* w = PrimeiroControle(janela); w && !NadaAPreencher(*w)) {
      FocarControle(w);
      return;
    }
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
