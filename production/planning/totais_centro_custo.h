#pragma once
// The totals per cost centre of the requisition reports: one entry per
// requisition cost-centre code as text (empty for none), in order of first
// appearance, and their table at the end of the report.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "foundation/decimal.h"

class tRelSof1;

struct TotalCentroCusto {
  QString codigo;
  int quantidade = 0;   // signed, in whole units
  Decimal valorVenda;   // the sum of the items' unit values
  Decimal valorTotal;
};

class TotaisCentroCusto {
public:
  TotalCentroCusto& De(const QString& codigo);
  const std::vector<TotalCentroCusto>& Itens() const { return itens_; }
  void Limpar() { itens_.clear(); }
  // When any entry exists: a thin rule, the title, "Categoria" and the
  // columns' titles, a thin rule, then per entry its code at column 1, its
  // name (cut to 20) at 5 and what valores prints on its line; a full page
  // breaks before an entry and prints cabecalho.
  void Imprimir(tRelSof1& r, const QString& titulo, const std::vector<std::pair<int, QString>>& colunas,
                const std::function<void(const TotalCentroCusto&, int linha)>& valores,
                const std::function<void()>& cabecalho) const;

private:
  std::vector<TotalCentroCusto> itens_;
};
