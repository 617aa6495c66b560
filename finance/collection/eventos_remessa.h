#pragma once
// The real-estate texts a remittance carries for each instalment: its
// financial events, and the owner-transfer events of the same instalment of
// the contract's first payable (none when the contract has no payable).
#include <vector>

#include "finance/collection/cnab/dados_remessa.h"

// Two statements for all the titles, however many.
void CarregarEventosRemessa(std::vector<TituloRemessa>& titulos);
