#include "production/orders/demand/comandos_geracao.h"

#include <array>

namespace {
constexpr std::size_t QuantosComandosGeracao = static_cast<std::size_t>(ComandoGeracao::ControleExpedicao) + 1;

std::array<ProcedimentoGeracao, QuantosComandosGeracao>& ProcedimentosGeracao() {
  static std::array<ProcedimentoGeracao, QuantosComandosGeracao> procedimentos{};
  return procedimentos;
}
}  // namespace

void RegistrarComandoGeracao(ComandoGeracao comando, ProcedimentoGeracao procedimento) {
  ProcedimentosGeracao()[static_cast<std::size_t>(comando)] = procedimento;
}

ProcedimentoGeracao ComandoGeracaoRegistrado(ComandoGeracao comando) {
  return ProcedimentosGeracao()[static_cast<std::size_t>(comando)];
}
