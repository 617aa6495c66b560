#pragma once
// The settlement of labour commissions: per employee, in a transaction of
// its own, a payable of the employee's total in the name of the
// employee's supplier (one instalment) and the employee's ticked labour
// lines marked with it.  One employee's failure leaves the others alone.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include "foundation/decimal.h"

struct FuncionarioBaixaMaoObra {
  int CodVen = 0;
  QString Ven;
  Decimal total;           // the employee's total as shown (two decimals)
  QList<int> maoObra;      // the ticked `maoobr` rows
};

struct PedidoBaixaMaoObra {
  QList<FuncionarioBaixaMaoObra> funcionarios;
  QDate data;              // the instalment's due date
  QVariant categoria;      // the payable's category (null: none)
};

struct FalhaBaixaMaoObra {
  int CodVen = 0;
  QString titulo, texto;
};

struct ResultadoBaixaMaoObra {
  QList<long long> pagares;        // one per employee settled
  QList<FalhaBaixaMaoObra> falhas; // one per employee left as it was
};

// The refusal of the first registered employee without a supplier code
// (titulo empty when every one has one).
FalhaBaixaMaoObra FuncionarioSemFornecedor(const QList<FuncionarioBaixaMaoObra>& funcionarios);

ResultadoBaixaMaoObra BaixarMaoObra(const PedidoBaixaMaoObra& p);
