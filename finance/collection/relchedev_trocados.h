#pragma once
// The amounts of a line of the exchanged-cheques mode of the returned
// cheques report: what was paid, the interest and fine, and what remains to
// receive, from the line's values and the cheque's return records.
#include <QDate>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

// One return record of a cheque (ChDevRec): its date, what it paid and the
// cheque's whole amount then due.
struct RegistroDevolucaoCheque {
  QDate DatDev;
  Decimal ValPag, ValTotCh;
};

struct LinhaTrocaCheque {
  Decimal ValNaoPag, ValCh;
  std::optional<Decimal> ValTotCh;   // absent when the line has none: the cheque's value stands for it
  int Con = 0;
  bool temCheque = false;            // the line carries the cheque's code
  std::vector<RegistroDevolucaoCheque> registros;   // in order of their date
};

struct ValoresTrocaCheque {
  std::optional<Decimal> pago;       // printed at the paid column
  std::optional<Decimal> juros;      // interest and fine of the records
  std::optional<Decimal> jurosExcesso;   // what the instalments exceed the cheque by
  std::optional<Decimal> aReceber;
};

ValoresTrocaCheque CalcularTrocaCheque(const LinhaTrocaCheque& l, const QDate& inicio, const QDate& fim);
