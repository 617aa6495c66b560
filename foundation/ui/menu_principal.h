#pragma once
// A form's own main menu, MainMenu1.
//
// The menu belongs to the form and shows inside the form's own frame (its
// MDI sub-window, or its window when modal), at the top, in the menu-bar
// slot of the form's layout; it is never merged into the main window's bar.
// Its items are the QMenu/QAction components described in menu.h.  Its
// shortcuts act while the form is the active window or sub-window, and they
// win over the focused control's own key bindings (the shared event filter
// of the form lets them through: an edit would keep Ctrl+Left/Right).
#include <QKeySequence>

class QAction;
class QKeyEvent;
class QMenuBar;
class QObject;
class QWidget;

// The form's "MainMenu1", created when missing: a QMenuBar in the menu-bar
// slot of the form's layout (a form without a layout gets an empty vertical
// one without margins; its content goes into that layout, or below the bar).
// A bar the form's description made is moved into that slot.
QMenuBar* MenuPrincipal(QWidget& formulario);

// The form's main menu: the component "MainMenu1", else "MainMenu"; nullptr
// when it has neither.
QMenuBar* MenuDoFormulario(const QObject* formulario);

// The enabled and visible leaf of the bar (at any depth) whose shortcut is
// the key pressed; nullptr when none.
QAction* AcaoDoAtalho(const QMenuBar* menu, const QKeyEvent& tecla);
