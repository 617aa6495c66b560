#include "foundation/ui/filtro.h"

tFiltro::tFiltro(QObject* dono) : QObject(dono) {}

QString tFiltro::Valor(const QString& nome) const {
  for (const QString& linha : fFiltro) {
    const qsizetype igual = linha.indexOf(u'=');
    if (igual >= 0 && linha.left(igual).compare(nome, Qt::CaseInsensitive) == 0) return linha.mid(igual + 1);
  }
  return {};
}
