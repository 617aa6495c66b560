#pragma once
// The rows the bank statement summary prints, read into plain values: the
// accounts that take part in the cash flow with their balance less the
// issued cheques not yet cleared, and the unpaid payable instalments of a
// period in due-date order (an instalment debited from several accounts
// comes once per account, as the link table holds it).
#include <QDate>
#include <QString>
#include <vector>

#include "foundation/decimal.h"

struct ContaDemonstrativo {
  QString banco;
  QString conta;
  Decimal saldo;   // Sal less the open issued cheques
};

struct ParcelaDemonstrativo {
  QDate vencimento;
  int cod = 0;
  QString fornecedor;   // trade name
  QString numPar;
  Decimal valor;
};

// categoria: empty for every company; otherwise the typed code (0 when it
// is not a number).  Deleted accounts and those outside the cash flow are
// left out.
std::vector<ContaDemonstrativo> ContasDemonstrativo(const QString& categoria);
std::vector<ParcelaDemonstrativo> ParcelasDemonstrativo(const QDate& inicio, const QDate& fim);
