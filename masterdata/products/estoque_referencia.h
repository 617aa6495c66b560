#pragma once
// The stock rows of a reference's variants.
#include <QString>

// Every variant of the reference gets a stock row (`IteEst`, at zero) in
// each stock location of the companies (`Categori.CodEst`), or in the
// current location when no company has one: one statement per location,
// for the variants that lack the row.  Joins the caller's transaction.
// Returns the rows added.
int CriarLinhasEstoqueReferencia(const QString& referencia);
