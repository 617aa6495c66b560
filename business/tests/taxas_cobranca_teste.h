#pragma once
// The late-charge run values the receipt tests share: a fine of 2 %, simple
// interest of 3 % a month, no grace days; and their clean-up to none.
#include "business/configuracao.h"
#include "foundation/sessao/sessao.h"

inline void DefinirTaxasCobrancaTeste() {
  PercentualMulta = 2;
  PercentualJuroMes = 3;
  DiasCarencia = {0, 0};
  DiasCarenciaCorrecao = 0;
  TipCobJur = "S";
}

inline void LimparTaxasCobrancaTeste() {
  PercentualMulta = PercentualJuroMes = 0;
  DiasCarencia = {0, 0};
  DiasCarenciaCorrecao = 0;
  TipCobJur.clear();
}
