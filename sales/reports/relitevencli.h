#pragma once
// TRelIteVenCli ("Relatório de Itens Vendidos por Cliente"): the customers
// who bought, on or after a date, at least a minimum quantity of any of the
// listed products (optionally only customers of chosen cities), one row per
// customer and sale, the selected sale's items below, and an 80-column
// printout of the customers with their sales' items.
#include <QString>

#include "foundation/ui/form.h"

class Consulta;
class QLineEdit;
class QPushButton;
class TDataSource;
class TDBGrid;
class TabelaMemoria;
class tRelSof1;

class TRelIteVenCli : public TForm {
  Q_OBJECT
public:
  explicit TRelIteVenCli(QWidget* dono = nullptr);

  Consulta *q, *tItePed;
  TabelaMemoria* tMer;
  QLineEdit *eCodCid, *eCid, *eCidSel, *eDat;
  QPushButton *SpeedButton2, *SpeedButton1, *BitBtn1, *Button1;
  TDBGrid *gMer, *DBGrid1, *DBGrid2;

  // Enter on the city code: the code joins the selection.
  void eCodCidKeyDown();
  // "&Inserir": products through the item dialog, until it is closed.
  void SpeedButton2Click();
  // "E&xcluir": the current product leaves the list.
  void SpeedButton1Click();
  // "Pesquisar".
  void BitBtn1Click();
  // "Imprimir".
  void Button1Click();

private:
  void eCodCidChange();
  void Pesquisar();
  void ListarItens();
  // The sale's items with what their product gives, into itens.
  static void AbrirItensVenda(Consulta* itens, int venda);
  // The printout (relitevencli_impressao.cpp).
  void ImprimeSof();
  void CabecalhoPagina();
  void ConferirPagina();

  QString sql;
  TDataSource *dsMer, *dsRes, *dsIte;
  tRelSof1* relatorio_ = nullptr;
};
