#pragma once
// The tax rows of a purchase's items (`ImpPedEn`) and the purchase's tax
// total `PedEnt.ValImp`, which always holds the signed sum of its rows: a
// row counts + its value when its tax (`imposto.Ope`) is "C", − when "D",
// 0 otherwise (a tax gone from the register counts 0 too).  Each change of
// a row and of the header is one transaction that locks the purchase and
// refuses a posted one; with the invoicing module off nothing is done.
// Failures answer false with the text in UltimaMensagemErro, shown by the
// caller once the transaction has closed.
#include <QString>

#include "foundation/decimal.h"

// The value a row adds to the signed sum, by its tax's mark.
Decimal ValorAssinadoImposto(const QString& ope, const Decimal& valor);
// The signed sum of the rows of one item, read in the caller's transaction.
Decimal SomaAssinadaImpostosItemCompra(int codItem);
// The signed sum over every item of the purchase.
Decimal SomaAssinadaImpostosCompra(int codPed);

struct ValoresImpostoCompra {
  int CodImp = 0;
  Decimal BasCal, PorBasCal, Ali, ValImp;
  int CodSitTri = 0;
};

// The value of a tax panel: % base / 100 x base x rate / 100, to 4 decimals.
Decimal ValorImpostoPainel(const Decimal& base, const Decimal& porcentagemBase, const Decimal& aliquota);

// Inside the caller's transaction: replaces the item's rows of the tax by
// one row with these values (none for a rate of 0); answers the
// change of the signed sum it caused.
Decimal SubstituirImpostoItemCompra(int codItem, const ValoresImpostoCompra& v);
// Inside the caller's transaction: deletes the item's rows of the given
// taxes (every tax when codImps is empty); answers their signed sum.
Decimal ApagarImpostosItemCompra(int codItem, const QList<int>& codImps = {});

// The refusal of a posted purchase, with the heading of each operation.
// False after showing texto (stop, OK).
bool CompraAbertaParaImpostos(int codPed, const QString& titulo,
                              const QString& texto = QStringLiteral("Pedido já baixado"));

// The IPI of an item set from the panel "Alterando Imposto do Item".
bool AlterarIpiItemCompra(int codPed, int codItem, const Decimal& base, const Decimal& porcentagemBase,
                          const Decimal& aliquota);
// A new row of the item (the same tax may appear twice when the person
// asked for it).
bool InserirImpostoItemCompra(int codPed, int codItem, const ValoresImpostoCompra& v);
// Rewrites the row `codLinha`; its tax never changes.
bool AlterarImpostoItemCompra(int codPed, int codLinha, const ValoresImpostoCompra& v);
// Deletes the row; a row whose tax left the register counts 0 and goes too.
bool ExcluirImpostoItemCompra(int codPed, int codLinha);
