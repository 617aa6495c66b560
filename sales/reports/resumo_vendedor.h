#pragma once
// The sales report's seller summary ("Resumo por Vendedor"): one row per
// seller name (two sellers of one name share the row of the first code),
// the sales' totals, commission, cash and credit, quantity, cost and profit,
// then the rows by total sold (as the grid's text sorts) and a totals row.
#include <vector>

#include "foundation/decimal.h"
#include "sales/reports/venda_relatorio.h"

class QTableWidget;

struct OpcoesResumoVendedor {
  bool visCus = false, visLuc = false;
  bool lucroSobreVenda = false;   // "Lucro baseado:" "Venda"
};

class ResumoVendedor {
public:
  explicit ResumoVendedor(const OpcoesResumoVendedor& opcoes) : opcoes_(opcoes) {}
  // The titles and widths of the summary grid, and no rows.
  static void MontarColunas(QTableWidget* sgSom, const OpcoesResumoVendedor& opcoes);
  void Somar(const VendaRelatorio& v);
  // The seller rows sorted by total sold (descending, as text), the totals
  // row, each seller's commission share; the last row selected.
  void Preencher(QTableWidget* sgSom) const;

private:
  struct Linha {
    int codVen = 0;
    QString ven;
    Decimal totVenda, comissao, totVista, totPrazo, quantidade, custo, lucro;
    int nVenda = 0, nVista = 0, nPrazo = 0;
    QString porVendedor;   // kept as it was while no base exists
  };
  QString PercentualLucro(const Decimal& lucro, const Decimal& venda, const Decimal& custo) const;
  OpcoesResumoVendedor opcoes_;
  std::vector<Linha> linhas_;
};
