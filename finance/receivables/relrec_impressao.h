#pragma once
// Texts shared by the two printed layouts of the receivables list.
#include <QString>
#include <utility>
#include <vector>

#include "foundation/decimal.h"

class TField;

// "%<largura>n" of a money value (largura 0: no padding).
QString ValorImpRelRec(const Decimal& v, int largura);
// "dd/mm/yy", empty for an empty date.
QString DataCurtaImpRelRec(const TField* f);
// The name of a real payment form: 1 "Cheque" ... 6 "Descontada Quitada".
QString FormaRealImpRelRec(const QString& codigo);

// The entries of a collection case (date "dd/mm/yyyy", text), oldest first;
// none when the history table does not exist.  The text column may be
// binary (an old installation's correction makes it so): it is read as
// UTF-8 either way.
std::vector<std::pair<QString, QString>> LerHistoricoCobrancaRelRec(int caso);
