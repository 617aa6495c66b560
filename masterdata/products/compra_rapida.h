#pragma once
// The register's quick purchase ("Inserir Compra"): the typed quantity
// enters the product's estimated stock at the current location, and an item
// goes into the purchase of that date, supplier and order number (found, or
// made with those three values), whose gross value grows by quantity x
// value; all in one transaction.
#include <QDate>
#include <QString>

#include "foundation/decimal.h"

struct CompraRapida {
  int codMer = 0;
  int codFor = 0;
  QDate data;
  QString numPed;
  Decimal qua, val;
};

// False when nothing was written: a failed stock move (told by the stock
// routine) or any other error ("Erro desconhecido").
bool InserirCompraRapida(const CompraRapida& c);
