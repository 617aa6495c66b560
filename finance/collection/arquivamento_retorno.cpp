#include "finance/collection/arquivamento_retorno.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/relogio.h"

bool ArquivarRetornos(const QString& pasta) {
  const QDir dir(pasta);
  if (pasta.trimmed().isEmpty() || !dir.exists()) return true;
  const QDateTime limite(Relogio::Hoje().addDays(-35), QTime(0, 0));
  bool tudo = true;
  for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
    if (f.suffix().compare(QLatin1String("ret"), Qt::CaseInsensitive) != 0) continue;
    const QDateTime alterado = f.lastModified();
    if (alterado > limite) continue;
    const QString mes = alterado.date().toString(QStringLiteral("MMyyyy"));
    if (!dir.exists(mes) && !dir.mkdir(mes)) {
      tudo = false;
      continue;
    }
    const QString destino = dir.filePath(mes + u'/' + f.fileName());
    if (QFileInfo::exists(destino)) continue;
    // A rename within the folder's file system moves the file whole.
    if (!QFile::rename(f.filePath(), destino)) tudo = false;
  }
  return tudo;
}
