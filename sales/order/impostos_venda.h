#pragma once
// The tax rows of one item of a sale (`ImpPedSa`) as the tax panel of the
// sales order forms changes them.  Each change of a row and of the sale's
// `ValImp` (the taxes whose `Ope` is "C") is one transaction, and every
// change refuses a posted sale ("Venda já baixada").
#include <QString>
#include <optional>

#include "foundation/decimal.h"

// The selected item as the form's grid shows it.
struct ItemVendaImposto {
  int CodVenda = 0;
  int CodItem = 0;
  int CodMer = 0;          // the product (its fiscal class)
  QString Referencia;      // the product's reference (`vCodBar` of the dialog)
  Decimal Total;           // the item's total
  QString Uf;              // the customer's state
  QString TipCliFat;       // the sale's billing type, may be empty
};

struct ValoresImpostoItem {
  int CodImp = 0;
  Decimal BasCal, PorBasCal, Ali, ValImp;
  int CodSitTri = 0;
};

// Writes a new row; the sale's `ValImp` grows by its value when the tax is
// charged on top ("C").  False (after the message) for a posted sale.
bool InserirImpostoItemVenda(int codVenda, int codItem, const ValoresImpostoItem& v);
// Rewrites the row `codLinha`; a "C" tax moves the sale's `ValImp` by the
// difference.  False for a posted sale or a row no longer stored.
bool AlterarImpostoItemVenda(int codVenda, int codLinha, const ValoresImpostoItem& v);
// Deletes the row; a "C" tax takes its value off the sale's `ValImp`.
bool ExcluirImpostoItemVenda(int codVenda, int codLinha);

// The buttons of the tax panel, with the dialog TMovAltConImp collecting
// the values ("I", "A", "E").  Inserting asks again for another tax of
// the item until the person says "Não"; a tax the item already has is not
// written twice.
void InserirImpostosItemVendaDialogo(const ItemVendaImposto& item);
void AlterarImpostoItemVendaDialogo(const ItemVendaImposto& item, int codLinha);
void ExcluirImpostoItemVendaDialogo(int codVenda, int codLinha);
