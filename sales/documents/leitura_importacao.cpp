#include "sales/documents/leitura_importacao.h"

#include <utility>

namespace {
ImportacaoVendaCaixa& ImportacaoCaixaInstalada() {
  static ImportacaoVendaCaixa importacao;
  return importacao;
}
}  // namespace

void DefinirImportacaoVendaCaixa(ImportacaoVendaCaixa importacao) {
  ImportacaoCaixaInstalada() = std::move(importacao);
}

const ImportacaoVendaCaixa& ImportacaoVendaCaixaAtual() { return ImportacaoCaixaInstalada(); }
