#pragma once
// Real estate: for each title, how many instalments of its receivable are in
// its own group, the down payments (numbered "E...") or the others; the
// slip's guarantor text shows the instalment against that count.
#include <vector>

#include "finance/collection/cnab/dados_remessa.h"

// One statement for all the titles, however many.
void CarregarGruposParcelasRemessa(std::vector<TituloRemessa>& titulos);
