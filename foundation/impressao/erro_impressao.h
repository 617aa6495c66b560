#pragma once
// The printing message still to be shown: a print that fails where it cannot
// talk to the user (a worker thread, an opening that only answers false)
// leaves it here, and whoever ends the print shows it (MostrarErroImpressao)
// on the main thread.
#include <QString>

struct tErroImpressao {
  bool imprimindo = false;   // a report wizard print runs
  QString caption;           // heading; empty: nothing pending
  QString mensagem;
  int imagem = 0;            // as ExibirMensagem takes them
  int botao = 0;
};

extern tErroImpressao ErroImpressao;

// Fills the pending message (picture 1, button OK).
void DefinirErroImpressao(const QString& caption, const QString& mensagem);
// Shows the pending message, if any, with ExibirMensagem and clears caption.
void MostrarErroImpressao();
