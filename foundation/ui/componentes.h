#pragma once
// Components of a form, found as the shared handlers expect.
//
// A component is a named QObject under the form: a control, a data set, a
// data source, a menu item.  The visit goes through the QObject tree in
// pre-order (a parent before its children, siblings in the order they were
// created), so nested panels do not hide their edits.  It does not yield
// unnamed objects (the inner parts of Qt's widgets), layouts (named or not)
// nor objects whose name starts with "qt_" (Qt's own named parts, and the
// holders a form description names so: a scroll area's contents), though it
// goes on into the last ones; it does not enter another form living under
// this one (a form owned by a form is one component of it; its controls are
// its own).
#include <QObject>
#include <QString>
#include <vector>

// Every component under dono, in the order described above.
std::vector<QObject*> Componentes(const QObject* dono);

// Index in Componentes(dono) of the component called nome, compared without
// regard to case; -1 when there is none.
int LocalizarComponente(const QObject* dono, const QString& nome);

// The component called nome (case-insensitive), or nullptr.
QObject* Componente(const QObject* dono, const QString& nome);

template <class T>
T* Componente(const QObject* dono, const QString& nome) {
  return qobject_cast<T*>(Componente(dono, nome));
}

// The class name without namespace qualifiers ("ns::tcadCli" -> "tcadCli").
QString NomeClasse(const QObject* objeto);
QString NomeClasse(const char* qualificado);

// The permission key of a form: its class name without the first letter
// ("tcadCli" -> "cadCli").
QString ChaveFormulario(const QObject* formulario);
