#include "app/inicio.h"

#include <QMainWindow>
#include <QTimer>

#include "foundation/geral/banco.h"

void IniciarSistema(QMainWindow& janela, const OpcoesInicio& opcoes) {
  if (ExecutarInicio(janela, opcoes)) return;
  QTimer::singleShot(0, &janela, [&janela] { FinalizarOperacoes(&janela); });
}
