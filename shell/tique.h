#pragma once
// The steps of the main window's one-second tick that only show things.
#include <functional>

class QMainWindow;

// The home panel (Panel2) hides while a child window or a plug-in report
// form is open; with none open it shows again and the main menu comes back
// (should anything have taken it away).
void DevolverPainelInicial(QMainWindow& janela);
// Footer: lNumTab the number of data sets of the connection (its hint the
// plain tables among them, "a, b."), lhora "hh:nn", ldata "dd-mm-yyyy".
void AtualizarRodapeTemporizador(QMainWindow& janela);
// Footer: lAtu the products waiting in the value-recompute form
// (recalculo_valores.h) as "007", empty with none; untouched while that
// form does not exist.  A form that cannot be read shows "Erro" with the
// reason (one box at a time: the tick goes on while it is open).
void AtualizarContadorRecalculo(QMainWindow& janela);
// Num Lock on, for a user with the right "TraNumLoc" (EstadoJanela): the
// keyboard is the workstation's, reached through what main installs
// (platform/num_lock.h); nothing installed, nothing happens.
void DefinirNumLock(std::function<void()> ligar);
void ManterNumLock();
