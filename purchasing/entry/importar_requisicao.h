#pragma once
// The purchase's plain-text imports.
//
// "Importar": the goods a factory sends to its shop.  The product table
// "tabela.txt" of the export folder comes in first; then each transfer line
// of "Requisicao.txt" (key "transferenciafabricaloja", any case) becomes an
// item of one new purchase, raising the estimated stock, and the purchase's
// NumPed is the factory's requisition of the last line.  Header and lines
// are one transaction: a failure leaves nothing and the file keeps its name;
// after a complete import it takes the rotating name "_Importado0".
//
// "Importar Txt": a list of product codes, one a line (a data collector's),
// becomes items of the current purchase, one unit per occurrence, each unit
// raising the estimated stock, in one transaction; an unknown code is told
// and skipped.
#include <QList>
#include <QString>

#include "business/transferencia_requisicao.h"

// The new purchase's code; 0 when none was created (its message shown).
int ImportarTransferenciaCompra();

// True when committed (the unknown codes told).
bool ImportarCodigosCompra(int codPed, const QString& arquivo);
