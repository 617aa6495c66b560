#pragma once
// Forms created by class name.
//
// The registry maps a form's class name ("tcadCli", compared without regard
// to case) to a factory, so that the dispatcher opens a form from its
// permission key and a call into a subsystem that is not built yet can be
// hidden instead of faked.  CriarFormulario (the shared creation with the
// common handlers) sits on CriarPorClasse.
//
// Registration is explicit, not a static initialiser: an object file of a
// static library that nobody references is dropped by the linker together
// with its initialisers.  Each subsystem folder has one function
// Registrar<Subsystem>Formularios() (in its registro.cpp) that calls
// RegistrarFormulario<T>() for each of its forms; main() calls each of them
// once before the main window opens, and a test calls the one it needs.
// Twin forms register one class under both names.
#include <QString>
#include <QStringList>
#include <functional>

#include "foundation/ui/componentes.h"

class QWidget;
class TForm;
struct QMetaObject;

using FabricaFormulario = std::function<TForm*(QWidget* dono)>;

// meta: the class's description, when known, so that a caller can ask what
// a form offers without creating one.
void RegistrarFormulario(const QString& classe, FabricaFormulario fabrica, const QMetaObject* meta = nullptr);
bool FormularioRegistrado(const QString& classe);
// Takes the class out of the registry (a test that stands a form of its
// own in for another puts the registry back).
void DesregistrarFormulario(const QString& classe);
// Whether the registered class has the invokable method or slot of that
// signature ("AluguelAtrasado1Click(QObject*)"); false for a class not
// registered or registered without its description.
bool FormularioTemMetodo(const QString& classe, const char* assinatura);
// Creates a form of the class; nullptr when the class is not registered.  A
// form without a name gets its permission key as name ("tcadCli" ->
// "cadCli").
TForm* CriarPorClasse(const QString& classe, QWidget* dono = nullptr);
QStringList FormulariosRegistrados();

// Registers T under its own class name, or under classe when given.
template <class T>
void RegistrarFormulario(const QString& classe = {}) {
  RegistrarFormulario(classe.isEmpty() ? NomeClasse(T::staticMetaObject.className()) : classe,
                      [](QWidget* dono) -> TForm* { return new T(dono); }, &T::staticMetaObject);
}
