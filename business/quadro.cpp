#include "business/quadro.h"

#include "foundation/erros.h"

QString UltimaMensagemErro;

QString TextoDaFalha(const std::exception& e) {
  if (auto* m = dynamic_cast<const tMeuErroMeu*>(&e)) return m->Mensagem();
  if (auto* m = dynamic_cast<const tMeuErro*>(&e)) return m->Mensagem();
  if (auto* m = dynamic_cast<const EDatabaseError*>(&e)) return m->Mensagem();
  if (auto* m = dynamic_cast<const EConvertError*>(&e)) return m->Mensagem();
  if (auto* m = dynamic_cast<const EArquivo*>(&e)) return m->Mensagem();
  return QString::fromUtf8(e.what());
}
