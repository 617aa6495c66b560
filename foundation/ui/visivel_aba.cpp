#include "foundation/ui/visivel_aba.h"

#include <QStackedWidget>
#include <QWidget>

bool OferecidoNaJanela(const QWidget* controle, const QWidget* janela) {
  for (const QWidget* w = controle; w && w != janela; w = w->parentWidget()) {
    // The pages of a tab widget live in a stack that hides all but one.
    const bool paginaDePilha = qobject_cast<const QStackedWidget*>(w->parentWidget()) != nullptr;
    if (w->isHidden() && !paginaDePilha) return false;
  }
  return true;
}
