#pragma once
// The two pie charts of the chart-of-accounts report: the expenses split
// into the large ones ("Maiores") and the small ones ("Menores"), the small
// gathering while their sum stays under a tenth of all expenses.
#include <QString>
#include <vector>

#include "finance/treasury/planocontas/relatorio_plano_contas.h"

class QChartView;

struct FatiaPlano {
  QString rotulo;
  Decimal valor;   // negative: an expense
};

struct DivisaoPizzaPlano {
  std::vector<FatiaPlano> maiores, menores;
};

// Walks the expenses from the highest value down: a value that, added to
// the small ones so far, still reaches a tenth of the total is large.
DivisaoPizzaPlano DividirPizzaPlano(std::vector<FatiaPlano> despesas);

// Summary: the accounts of the level typed; detailed: the cost centres.
// Each slice shows the expense's amount.
void DesenharPizzasPlano(QChartView& maiores, QChartView& menores, const ResultadoPlanoContas& res, bool detalhado,
                         int nivel);
