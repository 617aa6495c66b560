// The menu items "Enviar NF-e" (tag 1), "Enviar Todas NF-e" (tag 2) and the
// toolbar button (tag 0): the checks of the machine and of the note that
// come before a send, then the send.
#include <QAction>
#include <QPushButton>

#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/internet/rede.h"
#include "foundation/mensagem.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/nfe/enviar_nota.h"

namespace {

void EnviarTodasNFe1Click(FormNotaFiscal& f, int tag) {
  if (!ConectadoInternet()) {
    ExibirMensagem(QStringLiteral("Não foi possível enviar as notas"), QStringLiteral("O computador está sem internet"),
                   1, 1);
    return;
  }
  try {
    EnviarNota(f, tag == 2);
  } catch (const tMeuErro& e) {
    if (!e.Silencioso()) throw;
  }
}

}  // namespace

void LigarEnvioNota(FormNotaFiscal& f) {
  QObject::connect(f.EnviarNFe1, &QAction::triggered, &f, [&f] { EnviarTodasNFe1Click(f, 1); });
  QObject::connect(f.EnviarTodasNFe1, &QAction::triggered, &f, [&f] { EnviarTodasNFe1Click(f, 2); });
  QObject::connect(f.bEnvNfe, &QPushButton::clicked, &f, [&f] { EnviarTodasNFe1Click(f, 0); });
}
