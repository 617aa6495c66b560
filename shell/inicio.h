#pragma once
// The start-up of the program, run once after the main window exists and
// before it shows: working folder, configuration, connection, dictionary
// and schema, login, permission catalogue and queries, tax codes, company,
// and the steps other parts of the main window hook in (etapas_inicio.h),
// each announced on the splash (TfEnt).  The dialogs it opens go through
// telas_inicio.h.
#include <QString>

class QMainWindow;

struct OpcoesInicio {
  QString pasta;     // the program folder (PastaSistema)
  bool log = false;  // "/L": log file in the working folder
};

// The caption of the main window for an application title.
QString LegendaJanelaPrincipal(const QString& tituloAplicacao);

// False when the run must end (missing working folder or folders, a
// cancelled login, no company chosen, a connection that failed): the caller
// then stops the program in order (FinalizarOperacoes).
bool ExecutarInicio(QMainWindow& janela, const OpcoesInicio& opcoes);
