#pragma once
// The main window's start panel Panel2.  It fills the MDI area behind the
// child windows (the one-second tick hides it while a child is open and
// shows it again when the last one closes).  On it: the background picture
// iMenCor, the side panel pMen with its pictures iMenTop, iMenMei and
// iMenBas and the user's shortcut buttons, and the home panels.
class QMainWindow;
class QWidget;
class TAtalhos;

// Builds Panel2, pMen and the shortcuts object of the window (once).
QWidget* CriarPainelInicial(QMainWindow& janela);
QWidget* PainelInicial(QMainWindow& janela);
TAtalhos* AtalhosDe(QMainWindow& janela);

// The side panel's pictures: menutopo.bmp, menubase.bmp and menumeio.bmp of
// the program folder when menutopo.bmp is there; otherwise the background's
// own picture.
void CarregarFigurasMenu(QMainWindow& janela);

// Start-up and log-in hooks: pictures, and the shortcuts drawn again for the
// user of the moment (none after a log-off).
void InstalarEtapasPainelInicial();
