#pragma once
// The main window's own keys (FormKeyDown): Ctrl+Shift+F3 runs the forced
// schema check.  Only keys of the main window itself count: a key typed in
// a form (an MDI child) belongs to that form.
#include <functional>

class QMainWindow;

// conferir: the forced check (ForcarConferenciaTabelas); tests pass their own.
void InstalarTeclasJanelaPrincipal(QMainWindow& janela, std::function<void()> conferir);
