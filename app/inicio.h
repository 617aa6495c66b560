#pragma once
// The one place where the start-up plugs in: run after the main window
// exists, before it shows.
#include "shell/inicio.h"

class QMainWindow;

// Runs the start-up; when it decides that the run must end, the orderly
// stop runs as soon as the event loop starts.
void IniciarSistema(QMainWindow& janela, const OpcoesInicio& opcoes);
