#include "testsupport/menu_teste.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QAction* AcaoDoMenu(const QMenuBar& barra, const QStringList& caminho) {
  QList<QAction*> acoes = barra.actions();
  QAction* achada = nullptr;
  for (const QString& legenda : caminho) {
    achada = nullptr;
    for (QAction* a : acoes)
      if (a->text().remove(u'&') == legenda) achada = a;
    if (!achada) return nullptr;
    if (achada->menu()) acoes = achada->menu()->actions();
  }
  return achada;
}

QAction* AcaoDoMenu(const QWidget& janela, const QStringList& caminho) {
  const auto* barra = janela.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  return barra ? AcaoDoMenu(*barra, caminho) : nullptr;
}
