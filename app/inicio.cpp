#include "app/inicio.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "foundation/db/conexao.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ui/form.h"
#include "production/orders/desossa_requisicoes.h"

namespace {
void PararAoIniciarLaco(QMainWindow& janela) {
  QTimer::singleShot(0, &janela, [&janela] { FinalizarOperacoes(&janela); });
}

// The station alone on the screen; the program ends when it goes.
void AbrirEstacaoDesossa(QMainWindow& janela) {
  const QString classe = QStringLiteral("TmovGerReqMatTra");
  TForm* estacao = VerificarAcesso(classe.mid(1), true) ? CriarFormulario(classe) : nullptr;
  if (!estacao) {
    PararAoIniciarLaco(janela);
    return;
  }
  QObject::connect(estacao, &QObject::destroyed, &janela, [&janela] {
    if (Conexao) FinalizarOperacoes(&janela);
    QApplication::quit();
  });
  estacao->showMaximized();
}

bool HaJanelaVisivel() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return true;
  return false;
}
}  // namespace

bool IniciarSistema(QMainWindow& janela, const OpcoesInicio& opcoes) {
  if (!ExecutarInicio(janela, opcoes)) {
    janela.show();
    PararAoIniciarLaco(janela);
  } else if (OperacaoDesossaValida(opcoes.parametro)) {
    AbrirEstacaoDesossa(janela);
  } else {
    janela.show();
  }
  return HaJanelaVisivel();
}
