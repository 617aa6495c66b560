#pragma once
// The fiscal stock of the invoice items (`mercador.EstFis`, kept only when
// the installation has the column): an item moves it when its CFOP (the
// item's own, else the note's) is registered with `TipMovFis` not 0; an
// item without any CFOP moves nothing.  Joins the caller's transaction.
#include <QString>

// Whether an item with that CFOP (empty: the note's) moves fiscal stock.
bool MovimentaEstoqueFiscal(const QString& cfoItem, const QString& cfopNota);

// Moves the product's fiscal stock by quantidade (the server's numeric
// text): saida takes it out, otherwise it comes in.  Nothing without the
// column.
void MoverEstoqueFiscal(int codMer, const QString& quantidade, bool saida);
