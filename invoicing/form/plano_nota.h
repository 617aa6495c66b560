#pragma once
// A note's instalment plan (`ParNotFi`): its billing and duplicates in the
// signed document.  The plan is replaced whole in one transaction, so a
// failure keeps the plan the note had.
#include <QDate>
#include <vector>

#include "foundation/decimal.h"

// One row of the payment-conditions dialog, in the dialog's order.
struct ParcelaPlanoNota {
  QDate DatVen;
  Decimal ValPar;   // the instalment without taxes
  Decimal ValImp;   // its share of the taxes
};

// Replaces the note's plan: one instalment per row whose value plus taxes
// is not zero, numbered by its position among the dialog's rows (a skipped
// row leaves its number unused); the difference between the net value and
// the sum of the values rounded to cents goes to the first instalment.
// Rows that are all zero leave the note without a plan.
void GravarPlanoNota(int cNotFis, const Decimal& valLiq, const std::vector<ParcelaPlanoNota>& parcelas);

// Deletes the note's plan (joins the caller's transaction, if any).
void ExcluirPlanoNota(int cNotFis);
