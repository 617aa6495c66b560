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
  QSet<QString> campos;    // "table.field", lower-cased
};

void LerCamposDicionarioMenu(const TIni& ini, QSet<QString>& campos) {
  const QString sufixo = QStringLiteral(".campos");
  for (const QString& secao : ini.ReadSections()) {
    if (!secao.endsWith(sufixo, Qt::CaseInsensitive)) continue;
    const QString tabela = secao.left(secao.size() - sufixo.size()).trimmed().toLower();
    for (const QString& campo : ini.ReadSection(secao)) campos.insert(tabela + QLatin1Char('.') + campo.trimmed().toLower());
  }
}

const DicionarioMenu& DicionarioDoMenu() {
  static DicionarioMenu cache;
  const QString caminho = ResolverCaminho(QStringLiteral("\\ini\\tabelas.ini"));
  const QFileInfo info(caminho);
  const QDateTime alterado = info.exists() ? info.lastModified() : QDateTime();
  const qint64 tamanho = info.exists() ? info.size() : -1;
  if (cache.caminho != caminho || cache.alterado != alterado || cache.tamanho != tamanho || cache.tamanho < 0) {
    cache = {caminho, alterado, tamanho, {}, {}};
    if (info.exists()) {
      const TIni ini(caminho);
      for (const QString& t : ini.ReadSection(QStringLiteral("tabelas"))) cache.tabelas.insert(t.trimmed().toLower());
      LerCamposDicionarioMenu(ini, cache.campos);
    }
  }
  return cache;
}
}  // namespace

bool TabelasDeclaradas(const QString& lista) {
  const QStringList nomes = lista.split(QLatin1Char(','), Qt::SkipEmptyParts);
  if (nomes.isEmpty()) return true;
  const DicionarioMenu& dicionario = DicionarioDoMenu();
  for (const QString& n : nomes) {
    const QString nome = n.trimmed().toLower();
    if (!(nome.contains(QLatin1Char('.')) ? dicionario.campos : dicionario.tabelas).contains(nome)) return false;
  }
  return true;
}
