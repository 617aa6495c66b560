#pragma once
// A fake server written in Python (testsupport/rede/*.py, or a script given
// by its full path), started by the
// test as a child process with an argument vector (Debian's interpreter,
// where the packaged modules are) and stopped when the object goes.  The
// script listens on 127.0.0.1, a free port, and prints the port first.
#include <QProcess>
#include <QString>
#include <QStringList>

class ProcessoFalso {
public:
  ProcessoFalso(const QString& script, const QStringList& argumentos);
  ~ProcessoFalso();
  ProcessoFalso(const ProcessoFalso&) = delete;
  ProcessoFalso& operator=(const ProcessoFalso&) = delete;

  int Porta() const { return porta_; }   // 0 (and a test failure) when it did not start
  QString Servidor() const { return QStringLiteral("127.0.0.1:") + QString::number(porta_); }

private:
  QProcess processo_;
  int porta_ = 0;
};
