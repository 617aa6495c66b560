#include "foundation/geral/programas_externos.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "foundation/ini/caminho.h"
#include "foundation/processos.h"
#include "foundation/sessao/sessao.h"

QString CaminhoProgramaOpcional(const QString& nome) {
  const QString caminho = ResolverCaminho(QStringLiteral("\\") + nome);
  const QFileInfo info(caminho);
  return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
}

bool IniciarProgramaOpcional(const QString& nome, const QStringList& argumentos) {
  const QString caminho = CaminhoProgramaOpcional(nome);
  if (caminho.isEmpty()) return false;
  QProcess processo;
  processo.setProgram(caminho);
  processo.setArguments(argumentos);
  processo.setStandardInputFile(QProcess::nullDevice());
  processo.setStandardOutputFile(QProcess::nullDevice());
  processo.setStandardErrorFile(QProcess::nullDevice());
  return processo.startDetached();
}

QString CapturarImagemCamera() {
  const QString programa = CaminhoProgramaOpcional(QStringLiteral("DemoWebCam"));
  if (programa.isEmpty()) return {};
  QDir::setCurrent(PastaSistema);
  ExecutarAguardandoMensagens({programa});
  const QString capturada = ResolverCaminho(QStringLiteral("\\ImagemCapturada.jpg"));
  return QFileInfo(capturada).isFile() ? capturada : QString();
}
