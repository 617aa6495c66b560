#include "foundation/ui/foco.h"

#include <QStackedWidget>
#include <QWidget>

void FocarControle(QWidget* controle) {
  if (!controle) return;
  for (QWidget* w = controle; w && !w->isWindow(); w = w->parentWidget())
    if (auto* paginas = qobject_cast<QStackedWidget*>(w->parentWidget())) paginas->setCurrentWidget(w);
  controle->setFocus(Qt::OtherFocusReason);
}
