#pragma once
// The fiscal stock of the invoice items (`mercador.EstFis`, kept only when
// the installation has the column): an item moves it when its CFOP (the
// item's own, else the note's) is registered with `TipMovFis` not 0; an
// item without any CFOP moves nothing.  Joins the caller's transaction.
#include <QString>

#include "foundation/decimal.h"

// Whether an item with that CFOP (empty: the note's) moves fiscal stock.
bool MovimentaEstoqueFiscal(const QString& cfoItem, const QString& cfopNota);

// Moves the product's fiscal stock by quantidade (the server's numeric
// text): saida takes it out, otherwise it comes in.  Nothing without the
// column.
void MoverEstoqueFiscal(int codMer, const QString& quantidade, bool saida);

// The fiscal-stock routine of the item commands, the note imports and the
// purchase forms: moves one product's stock (Saida: out) and says why when
// it cannot ("Mercadoria não Encontrada", or the database's text).  Inside
// a transaction the move runs under a savepoint, so a failure leaves the
// caller's other work in place.  Without the column: true, nothing moves.
bool Estoque(const QString& CodMer, const Decimal& Qua, bool Saida);

// Estoque for a product known to exist where the caller has already seen
// the column (a note's import reads that once for all its items).
bool EstoqueProdutoConhecido(int codMer, const Decimal& Qua, bool Saida);
