#pragma once
// What a real-estate installation puts on a slip besides the instalment:
// the instalment's financial events, the contract's guarantor and the
// names of a contract's buyers.  Values bound; the contract tables are
// those of the real-estate modules.
#include <QString>

#include "foundation/decimal.h"

// The instalment's events of kind 5, one line each (name in 15 characters,
// reason in 25, value in 9, then a line break), and the sum of those of
// event 11, which the slip's value loses.
struct EventosTituloBoleto {
  QString texto;
  Decimal desconto;
};
EventosTituloBoleto EventosParcelaBoleto(long long codparrec);

// The contract's first guarantor (trade name and CPF/CNPJ); false when the
// contract has none or the installation keeps no guarantors.
bool FiadorContratoBoleto(long long contrato, QString& nome, QString& cgc);

// The payer's name of a contract with more than one buyer: the first three
// buyers' names, each cut to 40 / buyers - 1 characters (12 from four
// buyers on) and followed by "_"; empty with one buyer or none.
QString SacadosContratoBoleto(long long contrato);
