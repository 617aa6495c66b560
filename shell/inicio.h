#pragma once
// The start-up of the program, run once after the main window exists and
// before it shows: working folder, configuration, connection, dictionary
// and schema, login, permission catalogue and queries, tax codes, company,
// and the steps other parts of the main window hook in (etapas_inicio.h),
// each announced on the splash (TfEnt).  The dialogs it opens go through
// telas_inicio.h.
#include <QLocale>
#include <QString>
#include <QStringList>

class QMainWindow;

struct OpcoesInicio {
  QString pasta;     // the program folder (PastaSistema)
  bool log = false;  // "/L": log file in the working folder
  // The first item that is neither "--pasta DIR" nor "/L", upper-cased:
  // the task of a workstation started for one (ParametroInicio).
  QString parametro;
  // The workstation's number format; the C/POSIX locale (no format set)
  // gives the Brazilian one.
  QLocale formato = QLocale::system();
};

// The options of a command line (the program path first): the program
// folder from "--pasta DIR", else $PASTA_SISTEMA, else the working folder;
// the log when "/L", in any case, is among the first three items; the
// parameter.
OpcoesInicio LerOpcoesInicio(const QStringList& argumentos);

// The caption of the main window for an application title.
QString LegendaJanelaPrincipal(const QString& tituloAplicacao);

// The companies the user may move (a comma list; empty: all) with the
// current company appended when the list restricts and lacks it: the user
// always works in the company he is in.  A list that permits none ("-1")
// then permits just the current one; no current company (0 or less) leaves
// the list as it is.
QString IncluirCategoriaAtual(const QString& permitidas, int categoria);

// False when the run must end (missing working folder or folders, a
// cancelled login, no company chosen, a connection that failed): the caller
// then stops the program in order (FinalizarOperacoes).
bool ExecutarInicio(QMainWindow& janela, const OpcoesInicio& opcoes);
