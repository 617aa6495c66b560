#pragma once
// The steps of the main window's one-second tick that only show things.
class QMainWindow;

// The home panel (Panel2) hides while a child window is open; with none
// open it shows again and the main menu comes back (a form without a menu
// of its own took it away).
void DevolverPainelInicial(QMainWindow& janela);
// Footer: lNumTab the number of data sets of the connection (its hint the
// plain tables among them, "a, b."), lhora "hh:nn", ldata "dd-mm-yyyy".
void AtualizarRodapeTemporizador(QMainWindow& janela);
