#pragma once
// The line format of the requisition exchange files ("Requisicao.txt",
// "tabela.txt"): a line is a name, "=", then name=value pairs each followed
// by a tab.  A character of code 1 stands for a line break inside a value.
// The requisition form writes them; the requisition form and the purchase
// entry read the transfer lines ("transferenciafabricaloja") back.
#include <QList>
#include <QString>
#include <utility>

#include "foundation/decimal.h"

using ParesTransferencia = QList<std::pair<QString, QString>>;

// One line, without its line end.
QString EscreverLinhaTransferencia(const QString& nome, const ParesTransferencia& pares);

// One transfer line read back: the values as written and as numbers.
struct LinhaTransferenciaCompra {
  QString codMer, codReqMat;
  Decimal qua, val;
  QString quaTexto, valTexto;
};

// The transfer lines of a file's text (names compared without regard to
// case; other lines left out).
QList<LinhaTransferenciaCompra> LerTransferenciaCompra(const QString& texto);
