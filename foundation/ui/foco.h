#pragma once
class QWidget;

// Brings forward every tab page (or stacked page) that holds the control, up
// to its window, then gives the control the focus.
void FocarControle(QWidget* controle);

// The first control of the window's Tab order that can take the focus now
// (enabled, shown with the window, a Tab stop) and that the user fills or
// chooses in (a box, a list, a check box); the first button or tab bar only
// when there is none; nullptr when nothing can take it.
QWidget* PrimeiroControle(QWidget& janela);

// A window that opens takes the keyboard where its user starts: the control
// it focused itself as it opened, else its first control to fill, else the
// window itself (every control disabled), so that its keys, Escape among
// them, reach it from the first moment.
void FocarAoAbrir(QWidget& janela);
