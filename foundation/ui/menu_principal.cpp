#include "foundation/ui/menu_principal.h"

#include <QAction>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "foundation/ui/componentes.h"

namespace {
const char* const kNomeMenu = "MainMenu1";

QKeySequence SequenciaDaTecla(const QKeyEvent& e) {
  // The key pad's flag is not part of a shortcut (arrows carry it on some
  // platforms).
  return QKeySequence(QKeyCombination(e.modifiers() & ~Qt::KeypadModifier, Qt::Key(e.key())));
}

QAction* Procurar(const QWidget* menu, const QKeySequence& tecla) {
  for (QAction* a : menu->actions()) {
    if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
    if (QMenu* sub = a->menu()) {
      if (QAction* achada = Procurar(sub, tecla)) return achada;
    } else if (a->shortcuts().contains(tecla)) {
      return a;
    }
  }
  return nullptr;
}
}  // namespace

QMenuBar* MenuPrincipal(QWidget& formulario) {
  auto* barra = Componente<QMenuBar>(&formulario, QString::fromLatin1(kNomeMenu));
  if (!barra) {
    barra = new QMenuBar(&formulario);
    barra->setObjectName(QString::fromLatin1(kNomeMenu));
  }
  barra->setNativeMenuBar(false);   // always inside the form's frame
  QLayout* layout = formulario.layout();
  if (!layout) {
    layout = new QVBoxLayout(&formulario);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
  }
  // A bar the form's description created is still a plain child.
  if (layout->menuBar() != barra) {
    layout->removeWidget(barra);
    layout->setMenuBar(barra);
  }
  return barra;
}

QMenuBar* MenuDoFormulario(const QObject* formulario) {
  if (auto* m = Componente<QMenuBar>(formulario, QString::fromLatin1(kNomeMenu))) return m;
  return Componente<QMenuBar>(formulario, QStringLiteral("MainMenu"));
}

QAction* AcaoDoAtalho(const QMenuBar* menu, const QKeyEvent& tecla) {
  if (!menu || !menu->isVisible() || tecla.key() == 0 || tecla.key() == Qt::Key_unknown) return nullptr;
  return Procurar(menu, SequenciaDaTecla(tecla));
}
