#pragma once
// The state of one run of the ICMS/IPI bookkeeping file, shared by its
// blocks: the text being built with its line counters, the company's
// declared data, the last product written, the current document of block C
// and the credit total that block C's groups add up for block E.
#include <QString>
#include <functional>

#include "fiscal/sped/escritor_sped.h"
#include "foundation/decimal.h"

struct EstadoEfdIcmIpi {
  EscritorSped arquivo;
  QString caminho;
  // As declared in |0000|; blocks C and D build access keys from them.
  QString nomeEmpresa, cnpjEmpresa, ieEmpresa, ufEmpresa, codCidadeEmpresa;
  int ultimoProduto = 0;
  int documentoAtual = 0;
  Decimal vValCre190;
  // The step being generated, for the window's progress line; kept across runs.
  std::function<void(const QString&)> aoPasso;

  void Passo(const QString& texto) const {
    if (aoPasso) aoPasso(texto);
  }
  void Reiniciar() {
    auto passo = std::move(aoPasso);
    *this = EstadoEfdIcmIpi();
    aoPasso = std::move(passo);
  }
};
