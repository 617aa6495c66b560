#pragma once
class QLabel;
class QMainWindow;
class QString;

// ShowHint: the application's hint handler of the main window; the hint of
// whatever the mouse is over goes into the footer label lRodape.
void ShowHint(QLabel* lRodape);

// The footer label of that name on the window's status bar, created on
// first use (as a permanent widget with dica as its hint).
QLabel* RotuloRodape(QMainWindow& janela, const QString& nome, const QString& dica);
