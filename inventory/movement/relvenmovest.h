#pragma once
// "Relatório de Venda x Movimento de Estoque": one line with every kind of
// stock movement of the location for the period and filters, the stock
// before the period and now, then the sales per seller and per payment
// form; a 135-column text report on \ini\VenMovEst.ini.
#include <vector>

#include "foundation/ui/form.h"
#include "inventory/movement/venda_estoque.h"

class QCheckBox;
class QPushButton;
class tEditFind;
class tRelSof1;

class tRelVenMovEst : public TForm {
  Q_OBJECT
public:
  explicit tRelVenMovEst(QWidget* dono = nullptr);
  ~tRelVenMovEst() override;

  tEditFind *eDat, *eCodCat, *eCodMer, *eCodMar, *eCodSubSecMer, *eCodSecMer, *eCodCli, *eCodVen, *eCodFor;
  QCheckBox* cbSomConPenEst;
  QPushButton* bImp;

  // "Consultar".
  void bImpClick();

private:
  FiltroMovimento LerFiltro();
  bool PeriodoTerminaHoje() const;
  // The print (relvenmovest_impressao.cpp).
  void ImprimeSof();
  void CabecalhoPagina();
  void ImprimirVendedores();
  void ImprimirFormasPagamento();

  FiltroMovimento filtro_;
  ResumoVendaEstoque resumo_;
  std::vector<VendaVendedor> vendedores_;
  VendasFormaPagamento formas_;
  tRelSof1* relatorio_ = nullptr;
};
