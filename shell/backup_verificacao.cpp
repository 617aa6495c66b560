#include "shell/backup_verificacao.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/ini/caminho.h"
#include "foundation/relogio.h"

namespace {
constexpr int kDiasBackupRecente = 4;
}

bool PastaBackupDesatualizada(const QString& pasta) {
  if (pasta.trimmed().isEmpty()) return true;
  const QDate hoje = Relogio::Hoje();
  for (const QFileInfo& f : QDir(ResolverCaminho(pasta)).entryInfoList({QStringLiteral("*.7z")}, QDir::Files))
    if (f.fileName().contains(QLatin1String("backup")) && f.lastModified().date().daysTo(hoje) < kDiasBackupRecente)
      return false;
  return true;
}
