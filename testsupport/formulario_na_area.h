#pragma once
// The form of a class that a menu row opened in the main window's area,
// as a person finds it among the open windows; nullptr when none is open.
#include <QMdiArea>
#include <QMdiSubWindow>

template <class Formulario>
Formulario* FormularioNaArea(const QMdiArea& area) {
  for (QMdiSubWindow* s : area.subWindowList())
    if (auto* f = qobject_cast<Formulario*>(s->widget())) return f;
  return nullptr;
}
