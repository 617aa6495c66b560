#include "shell/descompactador.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"

QString Descompactador() {
  const TIni servicos(QStringLiteral("\\ini\\servicos.ini"));
  const QString programa =
      servicos.ReadString(QStringLiteral("Atualizacao"), QStringLiteral("Descompactador")).trimmed();
  if (programa.isEmpty()) return {};
  const QFileInfo arquivo(QDir(PastaSistema), ResolverCaminho(programa));
  return arquivo.isFile() ? arquivo.absoluteFilePath() : QString();
}

QString CopiarDescompactador(const QString& programa) {
  if (programa.isEmpty()) return {};
  const QString copia = programa + u'_';
  QFile::remove(copia);
  return QFile::copy(programa, copia) ? copia : QString();
}

QStringList ArgumentosDescompactador(const PedidoDescompactacao& p) {
  return {p.pacote, p.temporaria, p.sistema, p.modo, p.executavel, p.versao};
}

QString ExecutavelPrograma() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }
