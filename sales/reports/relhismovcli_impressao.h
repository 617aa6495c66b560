#pragma once
// The printed purchase history of a customer, 80 columns: a block per sale,
// newest first, with its instalments and items when asked, and the totals
// of what was bought, is overdue and is to fall due.
#include <QString>

#include "foundation/decimal.h"

class Consulta;
class TDataSet;
class tRelSof1;

class ImpressaoHistoricoCliente {
public:
  ImpressaoHistoricoCliente(tRelSof1& r, TDataSet& vendas);
  ~ImpressaoHistoricoCliente();

  QString titulo, intervalo, cliente, contato;
  bool parcelas = false, itens = false;

  void Imprimir();

private:
  int Proxima() const;
  void CabecalhoPagina();
  bool VendaVisivel() const;
  void ImprimirVenda();
  void ImprimirVeiculo();
  void ImprimirParcelas();
  void ImprimirParcela(TDataSet& p);
  void ImprimirItens();
  void Totais();

  tRelSof1& r_;
  TDataSet& q_;
  Consulta *itens_, *receber_, *parRec_;
  bool verOutros_ = true;
  QString meuVendedor_;
  int ocultas_ = 0;
  // Totals: bought, bought for the term, pieces, overdue, to fall due, late
  // charges; days weighted by value of every instalment and of the open
  // ones, and the open value.
  Decimal comprado_, compradoPrazo_, pecas_, vencido_, aVencer_, juros_, diasPonderados_, diasAbertos_, aberto_;
};
