#pragma once
// What a quote turns into: a customer order or a sale, each written whole
// in one transaction (header, plan, lines, stock, the quote's mark), and
// the rewrite of its unit values from cost.  No widgets: a failure shows
// its message, keeps nothing and answers 0 (or false).
#include <QString>

#include "foundation/decimal.h"

// The quote's net value: ValPro less ValDes less PorDes % of ValPro (that
// share at two decimals).
Decimal ValorLiquidoOrcamento(const Decimal& valPro, const Decimal& porDes, const Decimal& valDes);

// The order of a quote: the fields both headers have, today's date, ValBru
// := ValPro, PorDes := the whole discount as a percentage of ValPro (0 when
// ValPro is 0), ValDes and TemVen 0; a line per quote line; TemPed := 1.
// Answers the order's code.  Without outraAceita the quote, locked first,
// must still be without an order: one generated meanwhile at another
// workstation refuses ("Esse orçamento já tem pedido gerado"), nothing
// written, 0.
int GerarPedidoOrcamento(int codOrc, bool outraAceita = true);

// The sale of a quote: the fields both headers have, CodPed := the quote,
// today's date and time, ValBru := ValPro, PorDesVis := PorDes, VenCon 1,
// the plan as the sale's ("V") rows (the quote keeps its own), a line per
// quote line with its description row and the estimated stock lowered,
// the net value by the sale's rule, TemVen := 1.  Answers the sale's code.
// Without outraAceita, as for the order ("Esse orçamento já tem venda
// gerada").
int GerarVendaOrcamento(int codOrc, bool outraAceita = true);

// Every line (or only those of product codMer, when above 0) gets Val :=
// ValCus x (1 + percentual / 100); ValPro becomes the sum of its lines.
// "Não foi possível alterar valores" on a bad percentage or a failure.
bool GerarValorVendaOrcamento(int codOrc, int codMer, const QString& percentual);

// The accessories chosen for line codItem: Val grows by valor, Obs becomes
// descricao, ValPro grows by valor x Qua.
bool GravarAcessoriosOrcamento(int codOrc, int codItem, const Decimal& valor, const QString& descricao);
