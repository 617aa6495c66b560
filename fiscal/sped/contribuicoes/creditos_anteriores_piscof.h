#pragma once
// The grids of credits carried over from earlier periods: a credit of a
// period, origin and type already listed adds to that row.
#include <QList>

#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"

void InserirCreditoAnterior(QList<CreditoAnteriorEfd>& lista, const CreditoAnteriorEfd& credito);
