#pragma once
// The formula of an income-statement line: positions of the values already
// computed (1 the first), joined by "+" and "-" ("1-2", "3+4-5").  The
// first position gives the amount, each next one is added or subtracted by
// the operator before it; a formula without an operator gives 0.
#include <QList>
#include <QString>

#include "foundation/decimal.h"

struct ResultadoFormulaDre {
  Decimal valor;
  // A position outside the values (0, empty, or beyond the last): the
  // formula stops and its line prints nothing.
  bool posicaoAusente = false;
};

ResultadoFormulaDre AvaliarFormulaDre(const QString& formula, const QList<Decimal>& valores);
