#include "foundation/impressao/erro_impressao.h"

#include "foundation/mensagem.h"

tErroImpressao ErroImpressao;

void DefinirErroImpressao(const QString& caption, const QString& mensagem) {
  ErroImpressao.caption = caption;
  ErroImpressao.mensagem = mensagem;
  ErroImpressao.imagem = 1;
  ErroImpressao.botao = 1;
}

void MostrarErroImpressao() {
  if (ErroImpressao.caption.isEmpty()) return;
  const tErroImpressao e = ErroImpressao;
  ErroImpressao.caption.clear();
  ExibirMensagem(e.caption, e.mensagem, e.imagem, e.botao);
}
