#include "foundation/ui/visivel_aba.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace {
// A page of a stack is offered while it is one of its pages and, in a tab
// widget, its tab is shown: a page whose tab was hidden or removed is not
// reached by the user, whichever page shows.
bool PaginaOferecida(const QWidget& pagina, const QStackedWidget& pilha) {
  const int indice = pilha.indexOf(&pagina);
  if (indice < 0) return false;
  const auto* abas = qobject_cast<const QTabWidget*>(pilha.parentWidget());
  return !abas || abas->isTabVisible(indice);
}
}  // namespace

bool OferecidoNaJanela(const QWidget* controle, const QWidget* janela) {
  for (const QWidget* w = controle; w && w != janela; w = w->parentWidget()) {
    // The pages of a tab widget live in a stack that hides all but one.
    if (const auto* pilha = qobject_cast<const QStackedWidget*>(w->parentWidget())) {
      if (!PaginaOferecida(*w, *pilha)) return false;
    } else if (w->isHidden()) {
      return false;
    }
  }
  return true;
}
