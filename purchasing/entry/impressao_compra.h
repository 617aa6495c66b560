#pragma once
// The purchase sheet and the purchase's product labels, without the form:
// the item lines of the sheet (20 columns, the supplier's unit when the
// product has a conversion factor, the last shown tax), turned into one
// line per reference, colour and value with a quantity per size; the
// sheet's closing values; and the label lines handed to the label form.
#include <QString>
#include <QStringList>
#include <vector>

#include "foundation/decimal.h"

class QTableWidget;
class TDataSet;
class tRelSof1;

// One row per item of the purchase (the sheet's 20 columns), in the order
// the rights ask for: reference ("CadPedEnt.OrdIteCodBar"), product name
// ("CadPedEnt.OrdIteMer") or entry.  Answers the total quantity; the rows'
// whole unit values (the sheet shows them rounded) go to valoresInteiros.
Decimal PreencherItensImpressaoCompra(int codPed, QTableWidget* sgIte, bool ordemReferencia, bool ordemNome,
                                      std::vector<Decimal>* valoresInteiros = nullptr);

// The closing values: "Ven"k/"ValPar"k per instalment ("Ven001" "Pgto à
// vista" without any), "ValBru", "TotQua", "DesConPag" and "CenCus".
void ValoresFinaisCompra(int codPed, const Decimal& totQua, const QString& prazos, QStringList& quem,
                         QStringList& valor);

// The sheet's run on an engine already loaded with its layout: header,
// supplier, city and products as its data sets.
struct ImpressaoCompra {
  int CodPed = 0;
  TDataSet *Cabecalho = nullptr, *Fornecedor = nullptr, *Cidade = nullptr, *Produtos = nullptr;
  QString Prazos;                 // the term text of the purchase
  bool OrdemReferencia = false, OrdemNome = false, Visualizar = false;
};
void ImprimirCompra(tRelSof1& motor, const ImpressaoCompra& c);

// One tab-separated label line per item whose product exists: code,
// quantity, reference, name, unit, price (the default table's, blank when
// the product has none there; else the product's), section, colour, size,
// brand and the supplier's description.
QStringList LinhasEtiquetasCompra(int codPed, int tabelaPrecoPadrao);

// "Voziv": the sales of the purchase's lot (sale items whose lot is the
// purchase's order number, bound), in direct text on an engine loaded with
// the form's layout.
void ImprimirVozivCompra(tRelSof1& motor, TDataSet* cabecalho, const QString& numPed);

// "Velínto": the deboning yield of the purchase, from its entry material
// requisitions (the cut of each bought product and what was deboned from
// it, with its share of the cut), in direct text on an engine loaded with
// the form's layout.
void ImprimirVelintoCompra(tRelSof1& motor, TDataSet* cabecalho, int codPed);
