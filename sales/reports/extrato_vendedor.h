#pragma once
// What the seller register keeps for a seller's running account: the date
// his statement starts, the balance owed to him at that start and the
// supplier record his payments are made to.  The seller reports show these
// beside the seller code and start their statements from them.
#include <QDate>
#include <QString>

#include "foundation/decimal.h"

class QLineEdit;

struct DadosExtratoVendedor {
  bool achou = false;
  QDate inicio;            // invalid when the register has none
  Decimal saldo;
  bool temSaldo = false;
  bool temFornecedor = false;
  int fornecedor = 0;
};

// The seller of the code typed; nothing found for an empty or unknown code.
DadosExtratoVendedor LerDadosExtratoVendedor(const QString& codigo);

// The start as "dd/mm/yyyy", the balance as "%10n" and the supplier code in
// the form's three edits; each left empty when the register has none.
void MostrarDadosExtratoVendedor(const DadosExtratoVendedor& d, QLineEdit* data, QLineEdit* saldo,
                                 QLineEdit* fornecedor);

// A seller's commission on a value at a rate, kept at four places.
Decimal ComissaoNaTaxa(const Decimal& valor, const Decimal& taxa);

// The payments made to the seller's supplier record, with the report
// frame's "/*w*/" and "/*o*/" markers for the caller's filter and order.
QString ConsultaPagamentosVendedor();
