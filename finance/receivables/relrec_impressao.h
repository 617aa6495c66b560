#pragma once
// Texts shared by the two printed layouts of the receivables list.
#include <QString>

#include "foundation/decimal.h"

class TField;

// "%<largura>n" of a money value (largura 0: no padding).
QString ValorImpRelRec(const Decimal& v, int largura);
// "dd/mm/yy", empty for an empty date.
QString DataCurtaImpRelRec(const TField* f);
// The name of a real payment form: 1 "Cheque" ... 6 "Descontada Quitada".
QString FormaRealImpRelRec(const QString& codigo);
