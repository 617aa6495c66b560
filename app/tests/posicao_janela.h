#pragma once
// Where a window of its own lies on the screen: inside it, and below the
// main window's menu bar, which must stay in sight and in reach.
#include <QMainWindow>
#include <QMenuBar>
#include <QString>
#include <QWidget>
#include <vector>

#include "app/tests/inspecao_janela.h"

namespace {

// The screen line right below the main menu bar (the screen's top when the
// bar is not shown).
int BaseDoMenuPrincipal(const QMainWindow& principal) {
  const QWidget* barra = principal.menuWidget();
  if (!barra || !barra->isVisible()) return 0;
  return barra->mapToGlobal(QPoint(0, barra->height())).y();
}

void ConferirPosicao(const QString& janela, const QWidget& moldura, const QMainWindow& principal, QSize tela,
                     std::vector<Falha>& falhas) {
  if (!moldura.isWindow()) return;   // an MDI child lies inside the area by construction
  const QRect r = moldura.frameGeometry();
  const QString onde = QStringLiteral("%1,%2 %3").arg(r.x()).arg(r.y()).arg(Tamanho(r.size()));
  if (!QRect(QPoint(0, 0), tela).contains(r))
    falhas.push_back({janela, QStringLiteral("janela fora da tela"), NomeDe(&moldura), onde});
  if (r.top() < BaseDoMenuPrincipal(principal))
    falhas.push_back({janela, QStringLiteral("janela sobre o menu principal"), NomeDe(&moldura), onde});
}
}  // namespace
