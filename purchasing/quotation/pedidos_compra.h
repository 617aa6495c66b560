#pragma once
// The purchase requests (`ReqCom`): one row per product variant with its
// status, 0 requested, 1 bought, 2 delivered.
#include <QList>
#include <QString>

#include "foundation/decimal.h"

// The list's query: every request with the product's reference and name,
// narrowed to the ticked statuses (none ticked: every request).
QString ConsultaPedidosCompra(bool solicitadas, bool compradas, bool entregues);

struct QuantidadePedidoCompra {
  int CodMer = 0;
  Decimal Qua;
};

// One request per column with a quantity, dated today, status 0, in one
// transaction: a failure writes none of them.  Returns the codes written
// (none after a failure); falha gets the error text.
QList<int> InserirPedidosCompra(const QList<QuantidadePedidoCompra>& colunas, QString& falha);

void ExcluirPedidoCompra(int cod);
void MudarSituacaoPedidoCompra(int cod, int sta);
