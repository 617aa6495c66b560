#pragma once
// The inputs a started production request still needs that the current
// location's estimated stock will not cover, with a purchase suggestion
// that brings the stock back to its minimum.  Nothing is written.
#include <QString>
#include <vector>

#include "foundation/decimal.h"

struct InsumoComprar {
  int tipSecao = 0;
  QString codBar, mer, etapa, uni;
  Decimal necessidade;     // planned quantity for the whole request
  Decimal estoque;         // IteEst.EstEst at the current location (0 without a row)
  Decimal estoqueMinimo;   // mercador.EstMin
  Decimal sugestao;        // EstMin - (EstEst - need)
  bool encontrado = true;  // false: the reference has no product (row kept as it came)
};

// Section kinds whose inputs are bought: raw material, furniture and
// vehicles, consumables, intermediates and goods bought from third parties.
bool TipoComprado(int tipSecao);

// The request's inputs, merged by reference (descending), those whose
// stock after the need stays above the minimum left out.  A reference with
// no product shows "Erro ao localizar mercadoria" and stays as it came.
std::vector<InsumoComprar> InsumosAComprar(int codPedPro);
