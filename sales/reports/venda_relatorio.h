#pragma once
// One sale of the sales report as its summaries read it: what the list's row
// shows plus the groups the summary tabs total by.  The tabs are computed
// from these, never from a second reading of the database.
#include <QDate>
#include <QString>

#include "foundation/decimal.h"

struct VendaRelatorio {
  int cod = 0;
  int codVen = 0;
  QString ven;
  int codCli = 0;
  QString fan;            // the customer's trade name (the per-customer tabs)
  QDate dat;
  QString hor;            // "hh:mm:ss", empty when the sale has no time
  QString uf, cid, gui, reg, con, cat, tipMar;
  QString numMes;         // the tab or table number as typed on the sale
  bool prazo = true;      // without "Exibir: Vista/Prazo" every sale counts as credit
  Decimal valBru, valDesTro, valLiq, custo, comissao;
  Decimal custoItens;     // the sold items' cost, exchanges not deducted
  Decimal quantidade;
};
