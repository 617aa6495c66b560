#pragma once
// What the coupon routines share: the rows of a printed coupon and the net
// of the increase and the discount.
#include <QString>
#include <QVariant>

#include "finance/treasury/caixa/cupom_caixa.h"

// The coupon row and one item row per item; the coupon's key.  codImp and
// codConRec are NULL when invalid.
int GravarCupomCaixa(const QVariant& codImp, const QString& numSerImp, const VendaCaixa& venda,
                     const ValoresCupomCaixa& valores, const QVariant& codConRec);
// The increase less the discount: positive an increase, negative a discount.
Decimal DiferencaCupomCaixa(const ValoresCupomCaixa& valores);
