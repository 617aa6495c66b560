#include "foundation/ui/atalhos_janela.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <functional>

namespace {
bool MnemonicoIgual(const QString& texto, const QKeySequence& tecla) {
  return !texto.isEmpty() && QKeySequence::mnemonic(texto) == tecla;
}

QMdiSubWindow* SubJanelaDe(QWidget* w) {
  for (; w; w = w->parentWidget())
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
  return nullptr;
}

// The sub-window's own owner of the accelerator, as the action to run.
std::function<void()> DonoDoAtalho(QMdiSubWindow& sub, const QKeySequence& tecla) {
  for (QMenuBar* barra : sub.findChildren<QMenuBar*>()) {
    if (!barra->isVisible()) continue;
    for (QAction* a : barra->actions())
      if (a->isVisible() && a->isEnabled() && MnemonicoIgual(a->text(), tecla)) {
        if (a->menu()) return [barra, a] { barra->setActiveAction(a); };
        return [a] { a->trigger(); };
      }
  }
  for (QAbstractButton* b : sub.findChildren<QAbstractButton*>())
    if (b->isVisible() && b->isEnabled() && MnemonicoIgual(b->text(), tecla))
      return [b] {
        if (b->focusPolicy() != Qt::NoFocus) b->setFocus(Qt::ShortcutFocusReason);
        b->click();
      };
  for (QLabel* l : sub.findChildren<QLabel*>()) {
    QWidget* amigo = l->buddy();
    if (l->isVisible() && amigo && amigo->isEnabled() && MnemonicoIgual(l->text(), tecla))
      return [amigo] { amigo->setFocus(Qt::ShortcutFocusReason); };
  }
  for (QTabBar* abas : sub.findChildren<QTabBar*>()) {
    if (!abas->isVisible()) continue;
    for (int i = 0; i < abas->count(); ++i)
      if (abas->isTabEnabled(i) && abas->isTabVisible(i) && MnemonicoIgual(abas->tabText(i), tecla))
        return [abas, i] { abas->setCurrentIndex(i); };
  }
  return {};
}

class AtalhosDaJanela : public QObject {
public:
  bool eventFilter(QObject* o, QEvent* e) override {
    const bool antes = e->type() == QEvent::ShortcutOverride;
    if ((!antes && e->type() != QEvent::KeyPress) || !o->isWidgetType()) return false;
    auto* tecla = static_cast<QKeyEvent*>(e);
    if (!(tecla->modifiers() & Qt::AltModifier)) return false;
    // Before the shortcuts are matched: claim the key, so that it comes as
    // a key press; then run the sub-window's own accelerator.
    if (!AcionarAtalhoDaJanela(static_cast<QWidget*>(o), *tecla, !antes)) return false;
    e->accept();
    return true;
  }
};
}  // namespace

bool AcionarAtalhoDaJanela(QWidget* foco, const QKeyEvent& tecla, bool executar) {
  QMdiSubWindow* sub = SubJanelaDe(foco);
  if (!sub) return false;
  const std::function<void()> dono = DonoDoAtalho(*sub, QKeySequence(tecla.keyCombination()));
  if (!dono) return false;
  if (executar) dono();
  return true;
}

void InstalarAtalhosDaJanela() {
  static AtalhosDaJanela* filtro = nullptr;
  if (filtro) return;
  filtro = new AtalhosDaJanela;
  qApp->installEventFilter(filtro);
}
