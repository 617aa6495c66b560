#pragma once
// Creating forms: every form of the system except the main window is
// created here, by class name, from the form registry (registro.h), and
// gets the behaviour all forms share.
//
// The shared handlers go on every form of the application (a form created
// here and still alive), whatever form class it derives from (the document
// forms over their template, the real-estate register over the generic
// one), for each event the form or its base class does not handle itself:
// activation (AtivarFormulario), close (SalvarEstadoFormulario, which frees
// the form), key down (TratarTeclasFormulario, with the form's key preview
// switched on, through which alone it sees the keys) and key press
// (AnularEnter), plus the form's shared event filter (filtro_formulario.h).
// A form opts out of one of them by setting the hook itself in its
// constructor.  Each creation looks at every application form alive at
// that moment, not only at the new one.
// Forms made otherwise (a dialog on the stack, a form its creator owns) are
// their creator's and are left alone.
#include <QPointer>
#include <QString>
#include <vector>

#include "foundation/ui/componentes.h"

class TForm;

// The live forms that no other form owns, however they were made: top-level
// forms and the MDI children (whatever their state, visible or not).
std::vector<TForm*> FormulariosDaAplicacao();

// The shared handlers for the events f leaves unhandled, and the filter.
void AnexarManipuladores(TForm& f);

// Creates a form of the class, owned by the application; nullptr when no
// such class is registered.
TForm* CriarFormulario(const QString& classe);

// The same for a form class; the reference receives the form (and becomes
// null when the form is freed).
template <class T>
T* CriarFormulario(QPointer<T>& referencia) {
  referencia = qobject_cast<T*>(CriarFormulario(NomeClasse(T::staticMetaObject.className())));
  return referencia;
}
