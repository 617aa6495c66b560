#pragma once
// The form dispatcher of the main window: the menu commands open their
// forms through abreForm.
//
// abreForm(class): the permission key is the class name without its first
// letter ("tcadCli" -> "cadCli"), checked with VerificarAcesso (which tells
// the user when it refuses); a form of that class already open is not
// opened again but brought to the front as it is; the form is created by
// CriarFormulario (a form that found, as it was created, that it cannot run
// and said why sets its property "AberturaRecusada": it is freed unshown) and
// shown as an MDI child of the main window, or modally
// while the generic lookup ("FinGer") is open (then it is freed when it
// closes).  The main window's menu bar stays while any child is open, with
// or without a menu of its own: the user always reaches the other windows.
#include <QObject>
#include <QPointer>
#include <QString>

#include "foundation/ui/componentes.h"

class QMainWindow;
class QMdiArea;
class TForm;

class Despachante : public QObject {
  Q_OBJECT
public:
  // Becomes the current dispatcher (DespachanteAtual) for its lifetime.
  explicit Despachante(QMainWindow& janela);
  ~Despachante() override;

  // The form opened (or the one already open, brought forward); nullptr when refused or the class is not registered.
  // A form shown modally is already closed on return and freed as soon as
  // control goes back to the event loop.
  TForm* abreForm(const QString& classe);
  template <class T>
  T* abreForm(QPointer<T>& variavel) {
    variavel = qobject_cast<T*>(abreForm(NomeClasse(T::staticMetaObject.className())));
    return variavel;
  }

  // Shows the main window's menu bar again when no child window is open.
  void DevolverMenuSemFilhas();

  // A child window closed (or hid) with the keys in it, the keys left on
  // nothing, or the main window active again: they go to the window now
  // active in the area, else to the main window's own controls, so that a
  // keyboard user is never left on nothing.
  void DevolverFoco();

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  QMainWindow& janela_;
};

Despachante* DespachanteAtual();

// A child window of the area is shown (a closed one may still wait to be
// freed); false without an area.
bool HaJanelaFilhaAberta(const QMdiArea* area);
// abreForm of the current dispatcher; nullptr without one.
TForm* abreForm(const QString& classe);

// The user register (menu "&Usuários"): when the user may open "cadusu",
// opens TcadUsu modally, frees it and reopens the grants query, so that
// changed grants count at once.  Nothing while that form is not registered.
void Usurios1Click();
