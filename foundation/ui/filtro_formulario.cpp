#include "foundation/ui/filtro_formulario.h"

#include <QAction>
#include <QChildEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu_principal.h"

namespace {
const char* const kDesligados = "EventosDesligados";
// "qt_": not a component of the form (componentes.h).
const char* const kNomeFiltro = "qt_FiltroFormulario";

class FiltroFormulario : public QObject {
public:
  explicit FiltroFormulario(TForm& f) : QObject(&f), form_(f) {
    setObjectName(QLatin1String(kNomeFiltro));
    Vigiar(&f);
  }

  bool eventFilter(QObject* alvo, QEvent* e) override {
    switch (e->type()) {
      case QEvent::ChildAdded:
        Vigiar(static_cast<QChildEvent*>(e)->child());
        return false;
      case QEvent::MouseButtonDblClick:
        DuploClique(alvo);
        return false;
      case QEvent::ShortcutOverride:
        return AtalhoDoMenu(alvo, static_cast<QKeyEvent*>(e));
      default:
        return false;
    }
  }

private:
  void Vigiar(QObject* o) {
    if (!o || o == this) return;
    o->installEventFilter(this);
    for (QObject* filho : o->children()) Vigiar(filho);
  }

  // Events of a form owned by this one belong to that form.
  bool DoFormulario(QObject* alvo) const { return FormularioDe(alvo) == &form_; }

  void DuploClique(QObject* alvo) {
    auto* edit = qobject_cast<QLineEdit*>(alvo);
    if (!edit || !DoFormulario(edit) || !EventoLigado(form_, EventoFormulario::DuploClique)) return;
    QTimer::singleShot(0, edit, [edit = QPointer<QLineEdit>(edit)] {
      if (edit) AbrirAuxiliarCampo(edit);
    });
  }

  // Not accepted, the override lets the shortcut map run the menu item;
  // the control does not see it at all.
  bool AtalhoDoMenu(QObject* alvo, QKeyEvent* e) {
    if (!DoFormulario(alvo) || !EventoLigado(form_, EventoFormulario::AtalhoDoMenu)) return false;
    if (!AcaoDoAtalho(MenuDoFormulario(&form_), *e)) return false;
    e->ignore();
    return true;
  }

  TForm& form_;
};

QObject* FiltroDe(const TForm& f) {
  return f.findChild<QObject*>(QLatin1String(kNomeFiltro), Qt::FindDirectChildrenOnly);
}
}  // namespace

void InstalarFiltroFormulario(TForm& f) {
  if (!FiltroDe(f)) new FiltroFormulario(f);
}


void DesligarEvento(TForm& f, EventoFormulario evento) {
  f.setProperty(kDesligados, f.property(kDesligados).toInt() | int(evento));
}

bool EventoLigado(const TForm& f, EventoFormulario evento) {
  return (f.property(kDesligados).toInt() & int(evento)) == 0;
}
