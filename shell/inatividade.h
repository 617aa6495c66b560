#pragma once
// The inactivity watch of the main window.
//
// What counts as the user's activity: a key, a mouse button, the wheel, a
// context-menu request, in any window of the program.  Painting, timers and
// mouse movement (over the client area or the frame) do not count, nor does
// anything else Qt delivers on its own.
//
// The question (tFecTel, 60 s after the last counted activity): only when
// the MDI child created last is the customer-order form tcadPed.  "Sistema
// Inativo" offers "Fechar" (1) and "Continuar" (2) and closes by itself after
// 10 seconds; anything but "Continuar" closes the main window.  Before that
// every form's data sets that hold a half-typed record are cancelled: the
// program never posts what nobody confirmed.  The timer stays on, so the
// question comes back every minute while nothing is done.
#include <QEvent>

class QMainWindow;

bool ContaComoAtividade(QEvent::Type tipo);
// Cancels the pending edit (insert or edit state) of every data set of every
// form of the program.
void CancelarEdicoesPendentes();
// tFecTel's handler.
void tFecTelTimer(QMainWindow& janela);
