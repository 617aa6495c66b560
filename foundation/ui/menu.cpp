#include "foundation/ui/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>
#include <QWidget>

namespace {
const char* const kHint = "Hint";
const char* const kTemClique = "TemClique";

QAction* Ancora(QWidget* pai, int posicao) {
  const QList<QAction*> entradas = pai->actions();
  return posicao >= 0 && posicao < entradas.size() ? entradas.at(posicao) : nullptr;
}
}  // namespace

QString Dica(const QObject* item) { return item ? item->property(kHint).toString() : QString(); }

void DefinirDica(QObject* item, const QString& dica) {
  if (!item) return;
  item->setProperty(kHint, dica);
  const qsizetype barra = dica.indexOf(u'|');
  const QString longa = barra < 0 ? dica : dica.mid(barra + 1);
  if (QAction* a = AcaoDoItem(item)) {
    a->setStatusTip(longa);
  } else if (auto* w = qobject_cast<QWidget*>(item)) {
    w->setToolTip(barra < 0 ? dica : dica.left(barra));
    w->setStatusTip(longa);
  }
}

void AoClicar(QAction* item, std::function<void()> clique) {
  QObject::connect(item, &QAction::triggered, item, [clique = std::move(clique)] { clique(); });
  item->setProperty(kTemClique, true);
}

void SubstituirClique(QAction* item, std::function<void()> clique) {
  // Only handlers hanging on the item itself (those of AoClicar) go; the
  // menus that show the item keep their own connections.
  QObject::disconnect(item, &QAction::triggered, item, nullptr);
  AoClicar(item, std::move(clique));
}

bool TemClique(const QAction* item) { return item && item->property(kTemClique).toBool(); }

QAction* AcaoDoItem(QObject* item) {
  if (auto* m = qobject_cast<QMenu*>(item)) return m->menuAction();
  return qobject_cast<QAction*>(item);
}

QList<QAction*> EntradasDoMenu(const QObject* menu) {
  if (auto* w = qobject_cast<const QWidget*>(menu)) return w->actions();
  return {};
}

QWidget* MenuDaEntrada(const QAction* entrada) {
  if (!entrada) return nullptr;
  QObject* pai = entrada->parent();
  if (auto* m = qobject_cast<QMenu*>(pai)) {
    if (m->menuAction() != entrada) return m;   // a submenu's own action is shown by its parent
    pai = m->parent();
  }
  if (qobject_cast<QMenu*>(pai) || qobject_cast<QMenuBar*>(pai)) return static_cast<QWidget*>(pai);
  for (QObject* o : entrada->associatedObjects())
    if (auto* w = qobject_cast<QWidget*>(o)) return w;
  return nullptr;
}

int PosicaoNoMenu(QObject* item) {
  QAction* a = AcaoDoItem(item);
  QWidget* menu = MenuDaEntrada(a);
  return menu ? static_cast<int>(menu->actions().indexOf(a)) : -1;
}

QMenu* CriarSubmenu(QWidget* pai, const QString& nome, const QString& legenda, int posicao) {
  auto* m = new QMenu(legenda, pai);
  m->setObjectName(nome);
  pai->insertAction(Ancora(pai, posicao), m->menuAction());
  return m;
}

QAction* CriarItem(QWidget* pai, const QString& nome, const QString& legenda, int posicao) {
  auto* a = new QAction(legenda, pai);
  a->setObjectName(nome);
  pai->insertAction(Ancora(pai, posicao), a);
  return a;
}

QAction* CriarSeparador(QWidget* pai) {
  auto* a = new QAction(pai);
  a->setSeparator(true);
  pai->addAction(a);
  return a;
}

QString SemAcelerador(QString legenda) { return legenda.remove(QLatin1Char('&')); }
