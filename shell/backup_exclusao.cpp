#include "shell/backup_exclusao.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "foundation/ini/caminho.h"
#include "foundation/relogio.h"

namespace {
const QStringList kFiltro7z{QStringLiteral("*.7z")};

int Contar7z(const QString& pasta) {
  int n = 0;
  QDirIterator it(pasta, kFiltro7z, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    ++n;
  }
  return n;
}
}  // namespace

QStringList deletarBackuDia(const QString& pasta, int mantidos, int dias) {
  const QString dir = ResolverCaminho(pasta);
  if (Contar7z(dir) <= mantidos) return {};
  const QDate hoje = Relogio::Hoje();
  QFileInfoList velhos;
  for (const QFileInfo& f : QDir(dir).entryInfoList(kFiltro7z, QDir::Files))
    if (f.lastModified().date().daysTo(hoje) > dias) velhos << f;
  std::stable_sort(velhos.begin(), velhos.end(),
                   [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() < b.lastModified(); });
  QStringList apagados;
  for (qsizetype i = 0; i < velhos.size() - mantidos; ++i)
    if (QFile::remove(velhos[i].absoluteFilePath())) apagados << velhos[i].absoluteFilePath();
  return apagados;
}
