#include "masterdata/parties/programas_externos.h"

#include <QFileInfo>
#include <QProcess>

#include "foundation/ini/caminho.h"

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
