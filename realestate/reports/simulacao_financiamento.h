#pragma once
// The schedule of a financing by the PRICE method (constant instalments):
// month by month the interest on the balance, the amortisation and the
// balance left.  Values keep four places except where rounded to cents.
#include <vector>

#include "foundation/decimal.h"

struct MesSimulacao {
  int Pre = 0;         // the month
  Decimal ValPre;      // the instalment
  Decimal ValJur;      // the interest, in cents
  Decimal ValAmo;      // the amortisation, in cents
  Decimal ValSalDev;   // the balance after the payment
};

struct SimulacaoFinanciamento {
  Decimal parcela;
  std::vector<MesSimulacao> meses;   // empty for fewer than one instalment
  Decimal totPre, totJur, totAmo, totSalDev;
};

// The price less the entry financed in quantidade months at taxa percent a
// month.  The last month's balance is set to 0: cents left over by the
// rounding are dropped, not charged.
SimulacaoFinanciamento SimularFinanciamento(Decimal valor, Decimal entrada, int quantidade, Decimal taxa);
