#include "shell/tabelas_menu.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>

#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"

namespace {
struct DicionarioMenu {
  QString caminho;
  QDateTime alterado;
  qint64 tamanho = -1;
  QSet<QString> tabelas;   // lower-cased
};

const QSet<QString>& TabelasDoDicionarioMenu() {
  static DicionarioMenu cache;
  const QString caminho = ResolverCaminho(QStringLiteral("\\ini\\tabelas.ini"));
  const QFileInfo info(caminho);
  const QDateTime alterado = info.exists() ? info.lastModified() : QDateTime();
  const qint64 tamanho = info.exists() ? info.size() : -1;
  if (cache.caminho != caminho || cache.alterado != alterado || cache.tamanho != tamanho || cache.tamanho < 0) {
    cache = {caminho, alterado, tamanho, {}};
    if (info.exists()) {
      const TIni ini(caminho);
      for (const QString& t : ini.ReadSection(QStringLiteral("tabelas"))) cache.tabelas.insert(t.trimmed().toLower());
    }
  }
  return cache.tabelas;
}
}  // namespace

bool TabelasDeclaradas(const QString& lista) {
  const QStringList nomes = lista.split(QLatin1Char(','), Qt::SkipEmptyParts);
  if (nomes.isEmpty()) return true;
  const QSet<QString>& tabelas = TabelasDoDicionarioMenu();
  for (const QString& n : nomes)
    if (!tabelas.contains(n.trimmed().toLower())) return false;
  return true;
}
