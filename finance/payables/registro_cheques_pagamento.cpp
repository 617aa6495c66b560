#include "finance/payables/registro_cheques_pagamento.h"

#include "finance/payables/cadcheemi.h"
#include "finance/payables/movcheemi.h"
#include "finance/payables/movpaga.h"
#include "foundation/ui/registro.h"

void RegistrarFormulariosChequesPagamento() {
  // Created by the shared payment procedure by class name.
  RegistrarFormulario<TmovPaga>(QStringLiteral("TmovPaga"));
  RegistrarFormulario<tCadCheEmi>(QStringLiteral("tCadCheEmi"));
  // Opened by the issued-cheques register in place of its own insertion.
  RegistrarFormulario<tMovCheEmi>(QStringLiteral("tMovCheEmi"));
}
