#pragma once
// The credits of the period: the key of a credit group from a purchase's
// CST, CFOP and rate, the credit found in a group, and the rows the user
// sees to say how much of each group is used.
#include <QList>
#include <QMap>
#include <QString>

#include "foundation/decimal.h"

struct TotalCreditoEfd;
struct UsoCreditoEfd;

// The credit type's digit from the CST, "08" for an import or the rate's
// "01"/"02", and the nature of the base from the CFOP ("02" for x101, "01"
// for x102).  aliquotaBasica is the rate text that gives "01" ("1,65" for
// PIS, "7,6" for COFINS).
QString ChaveCreditoEfd(int cst, const QString& cfop, const QString& aliquota, const QString& aliquotaBasica);
// The group's base times its rate, each rounded to cents, and the product
// rounded to cents: what the user is shown and block M reports.
Decimal CreditoApuradoEfd(const TotalCreditoEfd& t);
// One row per group in key order, every credit found marked as used.
QList<UsoCreditoEfd> LinhasUsoCreditoEfd(const QMap<QString, TotalCreditoEfd>& grupos);
// The credit used of each row back into its group.
void AplicarUsoCreditoEfd(QMap<QString, TotalCreditoEfd>& grupos, const QList<UsoCreditoEfd>& linhas);
