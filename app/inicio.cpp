#include "app/inicio.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "foundation/geral/banco.h"
#include "foundation/ui/foco.h"

namespace {
void PararAoIniciarLaco(QMainWindow& janela) {
  QTimer::singleShot(0, &janela, [&janela] { FinalizarOperacoes(&janela); });
}

bool HaJanelaVisivel() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return true;
  return false;
}
}  // namespace

bool IniciarSistema(QMainWindow& janela, const OpcoesInicio& opcoes) {
  const bool seguir = ExecutarInicio(janela, opcoes);
  janela.show();
  // After the login the keys reach the main window (its panels, or the
  // window itself, whose Alt opens the menu).
  if (seguir) FocarAoAbrir(janela);
  if (!seguir) PararAoIniciarLaco(janela);
  return HaJanelaVisivel();
}
