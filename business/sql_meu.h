#pragma once
// Statements of the shared procedures on the global Conexao: values always
// bound, the result owned, failures raised as EDatabaseError.  The readers
// take NULL as zero or empty and drop the blanks that char(n) pads with.
#include <QString>
#include <QVariantList>

#include "foundation/db/resultado.h"
#include "foundation/decimal.h"

ResultadoPg ExecutarMeu(const QString& sql, const QVariantList& valores = {});

Decimal DecimalEm(const ResultadoPg& r, int linha, int coluna);
int InteiroEm(const ResultadoPg& r, int linha, int coluna);
QString TextoEm(const ResultadoPg& r, int linha, int coluna);
