#pragma once
// The customer-credit report ("Crédito de Cliente"): the credit movements
// of sales and receipts (`movcrecli`) with the sale, its seller and the
// balance row, for one customer or all, as a 132-column direct text report.
#include <QString>

class tRelSof1;

struct RelatorioCreditoCliente {
  int codCliente = -1;     // -1: every customer
  QString fantasia;        // the one customer's trade name
  QString titulo;          // the form's caption
};

// The engine's print procedure: runs the query and prints it.
void ImprimirCreditoCliente(tRelSof1& r, const RelatorioCreditoCliente& rel);
