#include "platform/destino_impressao.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "foundation/impressao/impressoras.h"
#include "foundation/ini/caminho.h"

DestinoImpressao ResolverDestinoImpressao(const QString& destino) {
  static const QRegularExpression porta(QStringLiteral("^(LPT|COM)([1-9]):?$"),
                                        QRegularExpression::CaseInsensitiveOption);
  if (ImpressoraInstalada(destino)) return {DestinoImpressao::Fila, destino};
  const QRegularExpressionMatch m = porta.match(destino.trimmed());
  if (m.hasMatch()) {
    const int n = m.captured(2).toInt() - 1;
    const bool paralela = m.captured(1).compare(QLatin1String("LPT"), Qt::CaseInsensitive) == 0;
    return {DestinoImpressao::Dispositivo,
            (paralela ? QStringLiteral("/dev/lp%1") : QStringLiteral("/dev/ttyS%1")).arg(n)};
  }
  if (destino.startsWith(QLatin1String("/dev/"))) return {DestinoImpressao::Dispositivo, destino};
  return {DestinoImpressao::Arquivo, ResolverCaminho(destino)};
}

bool DestinoImpressaoDisponivel(const DestinoImpressao& destino) {
  const QFileInfo info(destino.caminho);
  switch (destino.tipo) {
    case DestinoImpressao::Fila: return ImpressoraInstalada(destino.caminho);
    case DestinoImpressao::Dispositivo: return info.exists() && info.isWritable();
    case DestinoImpressao::Arquivo: break;
  }
  if (info.isDir()) return false;
  return info.absoluteDir().exists() && (!info.exists() || info.isWritable());
}
