#pragma once
// Repricing the items of a sale: from the products' costs and three
// percentages ("Gerar Valor Venda pelo Custo") or from a price table
// ("Aplicar Tabela de Preços").  Each is one transaction: the instalment
// plan is deleted inside it (the payment conditions rebuild it later), the
// items' tax rows are made again with the new values when the invoicing
// module is on, and the sale's `ValImp` follows; any failure rolls all of
// it back, the plan included.  The plan of a sale with a receivable is the
// receivable's: such a sale is refused before anything changes.  The
// sale's totals are the form's to run afterwards.
#include <QString>
#include <functional>
#include <optional>

#include "foundation/decimal.h"

// What the taxes of the sale's items are computed from: the sale's CFOP is
// read from it, the customer's state and billing type are the form's.
struct DadosFiscaisVenda {
  QString Uf;
  QString TipCliFat;
};

struct PercentuaisValorVenda {
  std::optional<int> CodMer;   // only the items of this product; none: every item
  Decimal PorCus;              // "% Desconto no Custo": cost = product cost x PorCus / 100
  Decimal PorLuc;              // "% Lucro Sobre Custo"
  Decimal PorValVen;           // "% Sobre Vlr Venda"
};

// False (with UltimaMensagemErro) when a step failed and nothing was kept.
bool GerarValorVendaPeloCusto(int codVenda, const PercentuaisValorVenda& p, const DadosFiscaisVenda& f);

enum class ResultadoTabelaPrecos { Falhou, Recusada, Aplicada, PrecoZeroMantido };
// The effective table price (the promotion above zero wins) becomes the
// item's price; an item whose table price is zero keeps its own.  A sale
// exported, posted or commissioned (read on the sale locked in the
// transaction) is refused with the menu's words, shown once the
// transaction has rolled back: Recusada.
ResultadoTabelaPrecos AplicarTabelaPrecosVenda(int codVenda, int codTabPre, const DadosFiscaisVenda& f);

// The menu commands: the rights and the sale's state, the dialog (tmovGerValVen,
// or the table code asked by pedirTabela), the operation and its messages.
// True when the sale changed (the form then marks the gross value changed
// and runs its totals).
bool GerarValorVendaPeloCustoMenu(int codVenda, const DadosFiscaisVenda& f);
bool AplicarTabelaPrecosMenu(int codVenda, const DadosFiscaisVenda& f, const std::function<std::optional<int>()>& pedirTabela);
