#pragma once
// The cash registers' import of a sale from the central workstation, as the
// document reading dialog reaches it.  The sales order installs it at
// registration (it owns the shared answer importer and the reversal of a
// sale); while nothing is installed, Enter in import mode only looks up.
#include <QString>
#include <functional>

struct PassosImportacaoCaixa {
  std::function<void()> pedidoEscrito;    // the request is written
  std::function<void()> respostaChegou;   // the answer is there, about to be read
  std::function<void()> fecharFormulario; // the schema must be checked first
};

// True when the answer came (whatever became of it): the dialog then looks
// the code up again.
using ImportacaoVendaCaixa = std::function<bool(const QString& codigo, const PassosImportacaoCaixa& passos)>;

void DefinirImportacaoVendaCaixa(ImportacaoVendaCaixa importacao);
const ImportacaoVendaCaixa& ImportacaoVendaCaixaAtual();
