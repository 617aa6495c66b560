#pragma once
// Reading the cash flow's sources into plain rows: the accounts of the
// chosen companies and every open item from the period start on, each
// source in one statement whatever its size (parties, contracts and
// properties joined), the company list bound as an array.
#include <QString>
#include <vector>

#include "finance/treasury/fluxo/fluxo_caixa.h"


struct LeituraFluxo {
  std::vector<ContaFluxo> contas;
  FontesFluxo fontes;
};

// empresas: the typed company field ("2" or "2,3"; empty: every company).
// imobiliario: the note of instalments and issued cheques is the property
// of the movement's contract.  Raises tMeuErro("SemMensagem") after telling
// a received payment linked to a missing instalment or receivable ("Base de
// Dados Danificada") or an issued cheque of a missing account.
LeituraFluxo LerFontesFluxo(const FiltrosFluxo& f, const QString& empresas, bool imobiliario);
