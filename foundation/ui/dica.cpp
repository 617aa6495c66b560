#include "foundation/ui/dica.h"

#include <QApplication>
#include <QPointer>
#include <QStatusTipEvent>
#include <QWidget>
#include <utility>

namespace {
// Hears the status tips on their way to the widgets (they go on as usual).
// A tip climbs from the control to its window, so it is heard once, when
// it reaches the window.
class OuvinteDica : public QObject {
public:
  using QObject::QObject;
  TratadorDica tratador;

  bool eventFilter(QObject* receptor, QEvent* e) override {
    if (e->type() != QEvent::StatusTip || !tratador) return false;
    auto* w = qobject_cast<QWidget*>(receptor);
    if (w && w->isWindow()) tratador(static_cast<QStatusTipEvent*>(e)->tip());
    return false;
  }
};

OuvinteDica* ouvinte() {
  static QPointer<OuvinteDica> o;
  if (!o && qApp) {
    o = new OuvinteDica(qApp);
    qApp->installEventFilter(o);
  }
  return o;
}
}  // namespace

TratadorDica DefinirTratadorDica(TratadorDica tratador) {
  OuvinteDica* o = ouvinte();
  if (!o) return {};
  return std::exchange(o->tratador, std::move(tratador));
}

bool TemTratadorDica() {
  OuvinteDica* o = ouvinte();
  return o && o->tratador;
}
