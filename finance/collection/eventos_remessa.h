#pragma once
// The real-estate texts a remittance carries for an instalment: its
// financial events, and the owner-transfer events of the same instalment of
// the contract's first payable (none when the contract has no payable).
#include "finance/collection/cnab/dados_remessa.h"

void CarregarEventosRemessa(TituloRemessa& t);
