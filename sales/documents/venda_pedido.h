#pragma once
// A customer order turned into a sale or a consignment: the products to
// sell (one row per order line that is not an accessory line), the spread
// of a typed quantity over the rows of one product, the stock check, and
// the writing of the sale or the consignment in one transaction.  No
// widgets; the form asks, shows the panel and opens what was written.
#include <QString>
#include <QStringList>
#include <vector>

#include "foundation/decimal.h"

struct LinhaVendaPedido {
  int Cod = 0;        // the order line
  int CodMer = 0;
  QString CodBar, CodTam, CodPad, Mer;
  Decimal QuaSal;     // still to deliver
  Decimal Qua;        // delivered now
};

// The order's lines to sell, each with Qua := QuaSal.
std::vector<LinhaVendaPedido> LinhasVendaPedido(int codPed);

// Spreads quantidade of product codMer over its rows in their order, each
// taking at most its QuaSal - Qua.  Empty answer: done; otherwise the
// refusal's heading (the text is the caller's message table).
enum class EspalharResultado { Feito, ProdutoAusente, SaldoInsuficiente };
EspalharResultado EspalharQuantidadeVenda(std::vector<LinhaVendaPedido>& linhas, int codMer, const Decimal& quantidade);

// The refusal of each row whose quantity passes the estimated stock of the
// current location (a product without a stock row passes).
QStringList FaltasEstoqueVenda(const std::vector<LinhaVendaPedido>& linhas);

// Writes the sale of the rows with a quantity: header, transport, the plan
// moved as the sale's ("V"), items with their descriptions, stock and taxes,
// the order's value, TemVen and delivered quantities.  Answers the sale's
// code, or 0 when it failed (message shown, nothing kept).  adiantamento:
// the order's receivable has an instalment with an advance balance.
// casasValor / casasCusto: the decimals of the unit-value and cost formats.
int GerarVendaPedido(int codPed, const std::vector<LinhaVendaPedido>& linhas, int casasValor, int casasCusto,
                     bool& adiantamento);

// Sends every pending quantity out as a customer consignment (VenCon "S",
// "C", pending): lines delivered in full, ValBru 0.  Answers the
// consignment's code, or 0 (message shown, nothing kept).
int GerarConsignadoPedido(int codPed);
