#pragma once
// Starting another program and waiting for it.  The command is an argument
// vector (program, then its arguments), never a line for a shell.  The
// show-window mode of the workstations is kept for the callers' sake; here a
// program shows whatever windows it opens itself.  Its output goes to the
// program's own.
#include <QObject>
#include <QStringList>

// Runs the program and waits without limit until it ends.  Its exit code;
// -1 when it could not start or did not end normally.
int ExecutarAguardando(const QStringList& comando, int modoJanela = 1);

// The same, with variaveis ("NOME=valor") added to the child's environment
// only: a secret the program hands over this way never reaches its own
// environment, a command line or a log.
int ExecutarAguardando(const QStringList& comando, const QStringList& variaveis);

// The same, with the program's standard error kept in erro (trimmed; its
// standard output still goes to the program's own): a failure can then be
// reported in the program's own words.
int ExecutarAguardando(const QStringList& comando, const QStringList& variaveis, QString& erro);

// The same, waiting in steps of up to one second; after each step (the
// last one too) the application's other events are processed (windows
// repaint, timers run) while keyboard and mouse input is thrown away.
int ExecutarAguardandoMensagens(const QStringList& comando, int modoJanela = 1);

// While it lives, the person's keyboard and mouse input to the application
// is thrown away: a wait that keeps the windows painting (processing the
// pending events) must not take a second command meanwhile.
class DescartarEntrada : public QObject {
public:
  DescartarEntrada();
  ~DescartarEntrada() override;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};
