#pragma once
// The note's net value, the one rule every command that changes a value of
// the note follows: gross value + freight + insurance + other expenses +
// complementary additions - discount, plus the balance of the note's taxes
// (those the note adds, operation "C", less those it deducts, "D").
#include "foundation/decimal.h"

class TDataSet;

// The balance of a tax summary open with the columns `ope` and `valimp`:
// "C" rows add, "D" rows deduct, other rows count nothing.
Decimal SaldoImpostosResumo(TDataSet& resumo);

// Writes `ValLiq` of the note being edited from its value columns and the
// balance of its taxes.
void GravarValorLiquido(TDataSet& nota, const Decimal& saldoImpostos);
