#pragma once
// Service invoices from receivables: one nota fiscal per chosen instalment,
// billed to the instalment's customer for its value, with one fixed service
// item and its one tax row.  The invoices are completed, sent and printed in
// the nota fiscal form; nothing here sends or prints, and the instalments
// are left as they are.
//
// The whole run is one transaction: each invoice takes the next number of
// the own-note sequence (series "004", model "01", the company's CNPJ)
// through the invoice numbering, under its lock, so two workstations never
// draw one number and a failure keeps no invoice.
#include <vector>

#include "foundation/decimal.h"

class TDataSet;

struct ParcelaNotaServico {
  int codCli = 0;
  Decimal vlrPag;
};

// Writes one invoice per instalment, in order; returns their numbers.
// Raises (and writes nothing) when a statement fails.
std::vector<int> GerarNotasServico(const std::vector<ParcelaNotaServico>& parcelas);

// The rows of the receivables list whose Sel is ticked, from the first.
std::vector<ParcelaNotaServico> ParcelasSelecionadasNotaServico(TDataSet& lista);
