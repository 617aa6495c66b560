#pragma once
// The item road of the document forms: insert a pass of items, alter one,
// delete one, delete the whole document.  No widgets.  Each operation is one
// transaction in which the item rows and the header's value (the value of
// what is still open, quantity minus delivered times the unit value) move
// together; any failure shows its message and keeps nothing.  A member
// whose header can close its items (ItensFechados: an order sent to
// production) has the header locked first and the closing read again, so a
// document closed while the item dialog was open keeps its items.
#include <QString>
#include <vector>

#include "foundation/decimal.h"

struct MembroDocumento;

// One column of the item dialog with a quantity.
struct ItemDocumento {
  int CodMer = 0;
  Decimal Quantidade, Val, ValCus;
  QString Obs;
  QString NumLot{};  // batch, for members whose items carry one
};

// Whether the item table has the search order on document and product that
// the merge of repeated products needs (the index CodPedCodMer).
bool TemIndiceDocumentoMercadoria(const MembroDocumento& m);

// A pass of the item dialog: each item becomes a line, or, with Somar (the
// right SomQuaRefRep), an empty observation and the index present, adds to
// the line of the same product and unit value.  Answers the code of the last
// line written, or 0 when the pass failed (nothing kept).
int InserirItensDocumento(const MembroDocumento& m, int codDoc, const std::vector<ItemDocumento>& itens, bool Somar);

// Rewrites line codItem from the dialog's item; the header moves by the
// line's new open value minus totalAnterior (the total the grid showed).
bool AlterarItemDocumento(const MembroDocumento& m, int codDoc, int codItem, const ItemDocumento& item,
                          const Decimal& totalAnterior);

// Deletes line codItem, and its accessory lines when it is a main line; the
// header loses the line's open value.
bool ExcluirItemDocumento(const MembroDocumento& m, int codDoc, int codItem);

// Deletes the lines codItens (each main line with its accessory lines) and
// then the header, with the operation log, in one transaction.  "Item não
// encontrado" when one is missing.
bool ExcluirDocumento(const MembroDocumento& m, int codDoc, const std::vector<int>& codItens);

// The open value of a line at four decimals: pending quantity (never below
// zero) times the unit value.
Decimal ValorAbertoItem(const Decimal& quantidade, const Decimal& entregue, const Decimal& valor);
