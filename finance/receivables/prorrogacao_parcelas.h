#pragma once
// The postponement of open instalments to a new due date, without widgets:
// what accrues up to the new date and the writing.  The due date and the
// value stay; the instalment's postponed date `DatPro` and slip value
// `ValBloPro` take the new date and the total, and under the slip
// renumbering rule the slip is discarded (number, remittance mark, wallet).
#include <QDate>
#include <QString>
#include <vector>

#include "foundation/decimal.h"

struct LinhaProrrogacao {
  long long cod = 0;
  Decimal valor;   // the instalment's value
  Decimal total;   // value plus what accrued, as the user left it
};

// Interest and fine (grace Carencia) plus the IGPM (Carencia) and INPC
// (CarenciaCorrecao) corrections of valor from vencimento up to nova, each
// rounded to four decimals.
Decimal EncargosProrrogacao(Decimal valor, const QDate& vencimento, const QDate& nova);

// "&Concluir": a total below its value refuses the whole postponement
// before anything is written; the rows are written in one transaction (the
// caller's, when one is open), once the instalments, locked, are still
// open: one received since the dialog listed it refuses the whole
// postponement ("A parcela N já está paga").  False after a refusal or a
// failure (shown).
bool GravarProrrogacao(const std::vector<LinhaProrrogacao>& linhas, const QDate& nova);
