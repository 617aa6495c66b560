#pragma once
// The one place where the start-up plugs in, until the start-up sequence
// itself replaces it: run after the main window exists, before it shows.
#include <QString>

class QMainWindow;

struct OpcoesInicio {
  QString pasta;     // the program folder (PastaSistema)
  bool log = false;  // "/L": log file in the working folder
};

void IniciarSistema(QMainWindow& janela, const OpcoesInicio& opcoes);
