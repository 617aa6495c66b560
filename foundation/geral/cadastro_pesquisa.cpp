#include "foundation/geral/cadastro_pesquisa.h"

#include <utility>

namespace {
CadastroDaPesquisa& instalada() {
  static CadastroDaPesquisa r;
  return r;
}
}  // namespace

CadastroDaPesquisa DefinirCadastroDaPesquisa(CadastroDaPesquisa resposta) {
  return std::exchange(instalada(), std::move(resposta));
}

QString ChaveCadastroDaPesquisa(const QString& nomePesquisa) {
  return instalada() ? instalada()(nomePesquisa) : QString();
}
