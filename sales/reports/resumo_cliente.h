#pragma once
// A customer's commercial summary: the purchases (count, first, last,
// largest, averages), the open instalments split by due date and the
// delays of the instalments already paid.
#include <QDate>
#include <vector>

#include "foundation/decimal.h"

struct CompraCliente {
  QDate dat;
  Decimal valor;
};

struct ResumoComprasCliente {
  int quantidade = 0;
  QDate primeira, ultima, dataMaior;
  Decimal ultimoValor, maiorValor, valorMedio;
  Decimal intervaloMedio;   // days between purchases
};

// The purchases in date order.  Only a purchase above 0 can be the largest;
// the interval is the span over the number of intervals (one purchase: 0).
ResumoComprasCliente ResumirComprasCliente(const std::vector<CompraCliente>& compras);

struct ParcelaCliente {
  QDate datVen, datPag;
  Decimal vlrPag;
  bool paga = false;
};

struct AbertasCliente {
  Decimal vencidas, aVencer;
};
// Open instalments: overdue when hoje is after the due date (one due today
// is still to fall due).
AbertasCliente SomarAbertasCliente(const std::vector<ParcelaCliente>& abertas, const QDate& hoje);

struct AtrasosCliente {
  int atrasadas = 0, emDia = 0;
  Decimal valorAtrasado;
  Decimal mediaDias;   // delay in days weighted by value; 0 without late payments
};
// Paid instalments: paid after the due date count as late by the days
// between; paid on or before it as on time.
AtrasosCliente CalcularAtrasosCliente(const std::vector<ParcelaCliente>& parcelas);
