#pragma once
// The summaries of the sales report's further tabs, each computed from the
// sales the last search listed: totals per group with each group's share,
// the customers' contribution with their ABC class, the months of each
// year, the sales per hour, the customers who came back, the tab numbers
// used and the totals per day.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "foundation/decimal.h"
#include "sales/reports/venda_relatorio.h"

using VendasRelatorio = std::vector<VendaRelatorio>;

// A group's total and its share of the grand total in percent (0 when the
// grand total is 0).  uf only for the city tab.
struct TotalGrupo {
  QString chave, uf;
  Decimal valVen, porCon;
};
// Largest share first; groups of equal share in the order they first came.
std::vector<TotalGrupo> TotaisPorGrupo(const VendasRelatorio& vendas, const std::function<QString(const VendaRelatorio&)>& chave);
// Keyed by city and state together.
std::vector<TotalGrupo> TotaisPorCidade(const VendasRelatorio& vendas);

// Per customer name: the net value less the sold items' cost; class "A" for
// the smallest fifth (by rank from the bottom, halves to the even), "B" up
// to the smallest half, "C" the rest; largest contribution first.
struct ContribuicaoCliente {
  QString cli;
  Decimal valCon;
  QString cla;
  Decimal porCon;
};
std::vector<ContribuicaoCliente> ContribuicaoPorCliente(const VendasRelatorio& vendas);
// n x / d rounded to the nearest integer, halves to the even one.
int ArredondarParMeio(int n, int numerador, int denominador);

// The months of the sales ("01 - Janeiro" ...), in month order, with one
// value per year from the first to the last year.
struct TotaisMesAno {
  QList<int> anos;
  struct Linha {
    QString mes;
    QList<Decimal> valores;
  };
  QList<Linha> linhas;
};
TotaisMesAno TotaisPorMesAno(const VendasRelatorio& vendas, int anoInicial, int anoFinal);
QString NomeMesRelatorio(int mes);

// The 24 hours, "HH:01 - HH+1:00", each with the number of sales whose time
// begins with HH (an empty time counts as 00).
struct FluxoHora {
  QString perVen;
  int numVen = 0;
};
std::vector<FluxoHora> FluxoPorHora(const VendasRelatorio& vendas);
int HoraDaVenda(const VendaRelatorio& v);

// "Total de vendas", "Compraram apenas uma vez", "Compraram mais de uma vez"
// and, with sales, "Taxa de Retorno %".
struct TotalTipo {
  QString tipo;
  Decimal totVen;
};
std::vector<TotalTipo> VendasPorCliente(const VendasRelatorio& vendas);

// The tab numbers used: "Vazia" when some sale has none, "Inválida " + each
// value that is not a whole number, then the whole numbers in numeric order
// as ranges "first last" (a lone number alone).
QStringList CondensarComandas(const QStringList& numeros);

struct TotalDia {
  QDate dat;
  Decimal valBru, valLiq;
};
std::vector<TotalDia> TotaisPorDia(const VendasRelatorio& vendas);

// The customers' pie charts: walking from the largest value, a customer goes
// to the small-sales chart while a tenth of the grand total exceeds its value
// plus the values already put there, otherwise to the large-sales chart.
struct DivisaoClientes {
  std::vector<TotalGrupo> maior, menor;
};
DivisaoClientes DividirClientes(std::vector<TotalGrupo> clientes);
