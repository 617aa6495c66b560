#pragma once
// The orderly stop (FinalizarOperacoes, banco.h) asked from inside a form's
// handler, as a form that ends the program does: it runs once control is
// back in the event loop, where the forms (the windows inside the main
// window first) are freed before the connection their data sets hang on,
// then the main window closes.  Asked twice, it runs once.
class QWidget;

void PedirFimDoPrograma(QWidget* janelaPrincipal);
