#pragma once
// Sales versus stock movement: every kind of stock movement of the location
// summed into one line for the products and parties chosen (each product's
// quantities rounded to whole pieces, halves to even), the stock before the
// period and now, the sales per seller and per payment form.
#include <QString>
#include <array>
#include <vector>

#include "foundation/decimal.h"
#include "inventory/movement/movimentacao.h"

struct ResumoVendaEstoque {
  std::array<Decimal, kTiposMovimento> qua{}, val{};
  Decimal estoqueAtual, estoqueAnterior;
  Decimal consignado;        // pending consignments placed with customers, when asked for
  bool movimentou = false;   // some product moved
  Decimal Liquido() const;
};

struct VendaVendedor {
  int codVen = 0;
  QString ven;
  Decimal bruto, liquido;
};

struct VendasFormaPagamento {
  Decimal chequeVista, chequePrazo, cartao, dinheiro, aReceber;
  Decimal Soma() const { return chequeVista + chequePrazo + cartao + dinheiro + aReceber; }
};

// The filter's party rule must be RegraPartesMovimento::VendaEstoque.
ResumoVendaEstoque ResumirVendaEstoque(const FiltroMovimento& filtro, bool somarConsignado);
// The sales of the filter (period, company, customer, seller, products)
// per seller, in seller order.
std::vector<VendaVendedor> VendasPorVendedor(const FiltroMovimento& filtro);
// The receipts of those sales: cheques by their date against the sale's
// (a cheque of a bank code from 990 up is a card; a cheque paying several
// sales counts once, for the first), money and what is still open.  Empty
// without the receivables tables.
VendasFormaPagamento VendasPorFormaPagamento(const FiltroMovimento& filtro);
// Whole pieces, halves to the even one.
Decimal ArredondarParMovimento(const Decimal& quantidade);
