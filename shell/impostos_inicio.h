#pragma once
// The tax codes and rates of the run, read at start-up when the invoicing
// module is on and the tables exist.  A missing row leaves its code 0.
#include <QString>

struct ImpostosExecucao {
  int CodIcms = 0, CodIcmsSub = 0, CodIpi = 0, CodPis = 0, CodCofins = 0, CodFunrural = 0;
  QString AliCof, AliPis, AliAprIcm;   // config-table rates, as stored
  int CadReqMatValCus = 1;
  bool RegrasComIpiOuSubstituicao = false;
};

ImpostosExecucao& Impostos();
void CarregarImpostos();
