#include "shell/aviso_comando.h"

#include "foundation/mensagem.h"

namespace {
constexpr int kFiguraInformacao = 4;
constexpr int kFiguraExclamacao = 3;
constexpr int kBotaoOk = 1;
}  // namespace

void AvisarConcluido(const QString& comando, const QString& texto) {
  ExibirMensagem(comando, texto, kFiguraInformacao, kBotaoOk);
}

void AvisarNaoFeito(const QString& comando, const QString& texto) {
  ExibirMensagem(comando, texto, kFiguraExclamacao, kBotaoOk);
}
