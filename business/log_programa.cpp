#include "business/log_programa.h"

#include <QDir>
#include <QFile>

namespace {
bool logAtivo = false;
}

void DefinirLogPrograma(bool ativo) { logAtivo = ativo; }
bool LogProgramaAtivo() { return logAtivo; }

void GravarLog(const QString& Texto, bool Recriar) {
  if (!logAtivo) return;
  QFile arquivo(QDir::current().filePath(QStringLiteral("norvel.log")));
  // Appending needs the file to be there already: the line is lost otherwise.
  if (!Recriar && !arquivo.exists()) return;
  const QIODevice::OpenMode modo = QIODevice::WriteOnly | (Recriar ? QIODevice::Truncate : QIODevice::Append);
  if (!arquivo.open(modo)) return;
  arquivo.write((Texto + QStringLiteral("\r\n")).toUtf8());
}
