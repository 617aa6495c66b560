#pragma once
// The base form.
//
// Form model.  Every form is a class derived from TForm (a QWidget) whose
// constructor plays the part of the creation handler: it builds the named
// components (controls, data sets, data sources) as QObject children and
// wires their handlers.  A form is shown in one of two ways:
//   - Show(): as an MDI child, in a QMdiSubWindow of AreaMdi() (the main
//     window's MDI area); without an area (tests, tools) as a window of its
//     own;
//   - ShowModal(): as a modal window; the run goes through the dialog seam
//     (dialogos.h), so tests answer it without blocking.  It returns the
//     modal result (mrOk 1, mrCancel 2, or any value a button sets).
// The shared handlers hang on the hook points below (std::function, so that
// "the form has no handler of its own" is a plain test).  Closing runs
// OnCloseQuery, then OnClose with the close action (caHide by default); caFree
// frees the form (and its sub-window) once control returns to the event loop.
// A modal form is owned by whoever ran it: after ShowModal it is only hidden,
// whatever the close action, and its caller frees it.  Exceptions raised by
// the hooks go to the application's error handler; a hook that raises
// refuses the close.
// KeyPreview: the form sees every key press of its controls first
// (Aplicacao::notify calls PreverTecla): OnKeyDown with the key code (set it
// to 0 to swallow the key), then OnKeyPress with the character (set it to 0
// to swallow it, or to another character to replace it).  A key sent to an
// open menu or list of the form (a popup) is not previewed: Enter, Space and
// the items' letters are the popup's.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QKeyEvent;
class QMdiArea;
class QMdiSubWindow;

enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2 };
enum class TCloseAction { caNone, caHide, caFree };

class TForm : public QWidget {
  Q_OBJECT
public:
  // dono owns the form (frees it with itself); the form is always a window
  // of its own, never drawn inside its owner.
  explicit TForm(QWidget* dono = nullptr);
  ~TForm() override;

  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& c) { setWindowTitle(c); }
  QString Name() const { return objectName(); }
  void SetName(const QString& n) { setObjectName(n); }
  int Tag() const;
  void SetTag(int t);

  void Show();                       // MDI child of AreaMdi(), else its own window
  void ShowMdi(QMdiArea* area);
  int ShowModal();
  bool Close();                      // the program closes it; false when refused
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int r);        // non-zero on a modal form closes it
  bool Modal() const { return modal_; }
  QMdiSubWindow* SubJanela() const;
  // The last close was asked by a person (the window's close button), not by
  // Close() or ModalResult.
  bool FechadoPeloUsuario() const { return pessoaFechou_; }
  // Runs on every change of the application's keyboard focus while the form
  // lives.  Dropped as the form goes, before its controls are freed: freeing
  // a focused control moves the focus, and the handler must not see the
  // form's controls half gone.
  void SeguirFoco(std::function<void(QWidget* antes, QWidget* depois)> aoMudar);

  bool KeyPreview = false;
  std::function<void(TForm&)> OnShow;
  std::function<void(TForm&)> OnActivate;
  std::function<bool(TForm&)> OnCloseQuery;
  std::function<void(TForm&, TCloseAction&)> OnClose;
  std::function<void(TForm&, int& tecla, Qt::KeyboardModifiers)> OnKeyDown;
  std::function<void(TForm&, QChar& tecla)> OnKeyPress;

  // Key preview; true when the key was swallowed or replaced.
  static bool PreverTecla(QObject* receptor, QKeyEvent* evento);

signals:
  void fechado();                    // the form closed (hidden, or about to be freed)

protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool event(QEvent* e) override;

private:
  bool Fechar();
  void Ativar();

  QPointer<QMdiSubWindow> sub_;
  std::vector<QMetaObject::Connection> foco_;
  int modalResult_ = mrNone;
  bool modal_ = false;
  bool porPrograma_ = false;
  bool pessoaFechou_ = false;
};

// The form that holds o (o itself when it is a form), or nullptr.
TForm* FormularioDe(QObject* o);
// o is an open menu or list laid over a window (a popup), or inside one:
// every key it receives is its own, not its form's.
bool DentroDePopup(const QObject* o);

// Centres a window on the primary screen.
void CentralizarNaTela(QWidget& janela);

// The room a window of its own may take: the screen's free area below the
// main window's menu bar, so that the menu stays in sight and in reach.
QRect AreaLivreJanelas(const QWidget& janela);
// The size a form needs to show its parts: its own size, grown to what its
// layout asks for and to what its scroll areas' content needs.
QSize TamanhoDoConteudo(const QWidget& form);
// Places a shown window of its own inside that room: one that did not
// place itself is centred over the main window (over the room without it);
// one that did keeps its place as far as the room allows.  A window larger
// than the room is made smaller.
void PosicionarJanela(QWidget& janela);

// Ends a form with a modal result: run modally it closes with resultado,
// otherwise it just closes.
void FecharComResultado(TForm& formulario, int resultado);

// Shows a form stand-alone, on top of all windows, freed when closed;
// aberto is 1 while it lives (the guard against opening it twice).
void MostrarAvulso(TForm* formulario, short& aberto);

// Where forms open: the main window sets its MDI area at start-up.
QMdiArea* AreaMdi();
void DefinirAreaMdi(QMdiArea* area);
