#include "foundation/processos.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProcess>
#include <QProcessEnvironment>

namespace {
constexpr int kPassoEsperaMs = 1000;

bool IniciarProcesso(QProcess& p, const QStringList& comando,
                     QProcess::ProcessChannelMode canais = QProcess::ForwardedChannels) {
  if (comando.isEmpty()) return false;
  p.setProcessChannelMode(canais);
  p.setInputChannelMode(QProcess::ForwardedInputChannel);
  p.start(comando.first(), comando.mid(1));
  return p.waitForStarted(-1);
}

// variaveis ("NOME=valor") added to the child's environment only.
void AcrescentarAmbiente(QProcess& p, const QStringList& variaveis) {
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  for (const QString& v : variaveis) {
    const qsizetype igual = v.indexOf(u'=');
    if (igual > 0) ambiente.insert(v.left(igual), v.mid(igual + 1));
  }
  p.setProcessEnvironment(ambiente);
}

int CodigoSaida(const QProcess& p) {
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
}  // namespace

DescartarEntrada::DescartarEntrada() { QCoreApplication::instance()->installEventFilter(this); }

DescartarEntrada::~DescartarEntrada() { QCoreApplication::instance()->removeEventFilter(this); }

bool DescartarEntrada::eventFilter(QObject*, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

int ExecutarAguardando(const QStringList& comando, int /*modoJanela*/) {
  QProcess p;
  if (!IniciarProcesso(p, comando)) return -1;
  p.waitForFinished(-1);
  return CodigoSaida(p);
}

int ExecutarAguardando(const QStringList& comando, const QStringList& variaveis) {
  QProcess p;
  AcrescentarAmbiente(p, variaveis);
  if (!IniciarProcesso(p, comando)) return -1;
  p.waitForFinished(-1);
  return CodigoSaida(p);
}

int ExecutarAguardando(const QStringList& comando, const QStringList& variaveis, QString& erro) {
  QProcess p;
  AcrescentarAmbiente(p, variaveis);
  erro.clear();
  if (!IniciarProcesso(p, comando, QProcess::ForwardedOutputChannel)) {
    erro = p.errorString();
    return -1;
  }
  p.waitForFinished(-1);
  erro = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
  return CodigoSaida(p);
}

int ExecutarAguardandoMensagens(const QStringList& comando, int /*modoJanela*/) {
  QProcess p;
  if (!IniciarProcesso(p, comando)) return -1;
  DescartarEntrada filtro;
  bool terminou;
  do {
    terminou = p.waitForFinished(kPassoEsperaMs) || p.state() == QProcess::NotRunning;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  } while (!terminou);
  return CodigoSaida(p);
}
