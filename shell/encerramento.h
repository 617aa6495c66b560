#pragma once
// Closing the main window.  An open plug-in report form is closed first
// (relatorios_plugin.h) and the main window stays.  With MDI child windows
// open, each close closes the first of them and the main window stays.
// With none open it is the log-off: the session's identity (user, seller,
// permitted companies) is cleared and the login shows again; a new login
// keeps the main window open for that user, a cancelled login frees the
// connection and lets the window close, which ends the program (unless the
// value-recompute form is still working: "Não pode sair", and the window
// stays; recalculo_valores.h).  Once the connection is gone (the orderly
// stop of FinalizarOperacoes) the window simply closes.
class QMainWindow;

void InstalarEncerramento(QMainWindow& janela);
// Logs the user off from a command: the child windows close first (a form
// that refuses to close keeps the user logged in), then the main window,
// whose close is the log-off.
void FecharParaDeslogar(QMainWindow& janela);
