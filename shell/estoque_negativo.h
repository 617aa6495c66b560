#pragma once
// Negative stock after a recent stock count: once per run, shortly after the
// main window first shows (installation switch Vendas), when the newest
// stock count (table Bal; of the current company when the company is chosen
// at login) is less than 7 days old and an active product of the current
// stock location is below -0.0009, the user is asked whether to see the
// goods-movement report of the first such product, from the day after the
// count (the count's day when the count is today) to today.  The report
// belongs to the stock subsystem, which installs its opener here; while
// none is installed nothing is asked.
#include <QDate>
#include <QString>
#include <functional>

struct FiltroMovimentacao {
  QString codBar;   // product: CodBar of the first negative row
  QDate inicial;
  QDate final;
};
using RelatorioMovimentacao = std::function<void(const FiltroMovimentacao&)>;
RelatorioMovimentacao DefinirRelatorioMovimentacao(RelatorioMovimentacao relatorio);

// The check; returns vBalCon: the date of the newest count as text,
// "-1" when there is none, empty when Bal does not exist.
QString ConferirEstoqueNegativo();
