#pragma once
// The one place where the start-up plugs in: run after the main window
// exists, in place of showing it.
#include "shell/inicio.h"

class QMainWindow;

// Runs the start-up and shows the main window, also on a workstation
// started for the deboning station ("DESOSSA" or "DESTRINCHE"): the
// parameter only allows the station, which opens from its menu item.  When
// the start-up decides that the run must end, the orderly stop runs as soon
// as the event loop starts.  False when no window is left to run.
bool IniciarSistema(QMainWindow& janela, const OpcoesInicio& opcoes);
