#pragma once
// The tax codes and rates of the run, read at start-up when the invoicing
// module is on and the tables exist.  A missing row leaves its code 0.  The
// values the shared procedures compute item taxes with are the session's
// (CodigoImpostoICMS ... CalcularImpostosItens, foundation/sessao/sessao.h);
// the others stay here.
#include <QString>

struct ImpostosExecucao {
  int CodFunrural = 0;
  QString AliAprIcm;   // config-table rate, as stored
};

ImpostosExecucao& Impostos();
void CarregarImpostos();
