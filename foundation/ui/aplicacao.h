#pragma once
// The application object.  Exceptions never cross Qt's event loop: notify()
// catches whatever escapes an event handler, timer or dialog callback and
// hands it to the one installed error handler.  It also gives a form with
// KeyPreview its controls' key presses first (TForm::PreverTecla).  Escape
// that nothing took (no control, no handler of the form) closes the form it
// was pressed in, as its close button does: every window can be left with
// Escape.  Typed work is dropped only when the person says so: while one of
// the form's own tables is in the middle of an edit, or something typed in
// a watched window is pending (digitacao.h), Escape asks "Descartar o que
// foi digitado?" first; Sim cancels the edit and closes.  In an open menu
// Space chooses the highlighted item, as Enter does.
#include <QApplication>
#include <exception>
#include <functional>

class Aplicacao : public QApplication {
  Q_OBJECT
public:
  Aplicacao(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // The error translation installs itself here.  Without a handler the
  // exception's text goes to stderr.  tMeuErro("SemMensagem") never reaches it.
  using Tratador = std::function<void(std::exception_ptr)>;
  static void InstalarTratador(Tratador t);
  // Delivers an exception caught elsewhere (a callback outside notify()).
  static void TratarExcecao(std::exception_ptr e);
  // Runs a command the person gives (a menu entry, a navigator button) to
  // its end: its failure goes to the handler here, as notify() would take
  // it, however the command was started (a key, a click, or another
  // command's QAction::trigger(), which no event carries).  False when it
  // failed.
  static bool ExecutarComando(const std::function<void()>& comando);
};
