#include "foundation/ui/janela_frente.h"

#include <QApplication>
#include <QWidget>

bool TrazerJanelaFrente(QWidget* janela) {
  if (!janela) return false;
  QWidget* topo = janela->window();
  if (QApplication::activeWindow() == topo) return true;
  if (topo->isMinimized()) topo->showNormal();
  topo->raise();
  topo->activateWindow();
  return QApplication::activeWindow() == topo;
}
