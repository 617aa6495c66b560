#pragma once
// Closing the main window.  With MDI child windows open, each close closes
// the first of them and the main window stays.  With none open it is the
// log-off: the session's identity (user, seller, permitted companies) is
// cleared and the login shows again; a new login keeps the main window open
// for that user, a cancelled login frees the connection and lets the window
// close, which ends the program.  Once the connection is gone (the orderly
// stop of FinalizarOperacoes) the window simply closes.
class QMainWindow;

void InstalarEncerramento(QMainWindow& janela);
