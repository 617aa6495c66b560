#pragma once
// The statement of one bank account over a period, printed in direct text:
// the balance before the period, each day's movements from the five
// sources (entries, receivable and payable entries with the instalments
// they settled, cleared cheques and, when asked, cheques not cleared), the
// daily, blocked and final balances and the forecast.  Each source is read
// once for the whole period, in date order, and the day loop walks them
// together.
#include <QDate>
#include <QString>
#include <functional>

#include "business/saldo_conta.h"
#include "foundation/decimal.h"

class tRelSof1;

struct OpcoesExtrato {
  QDate inicio, fim;
  bool saldoDiario = false;
  bool previsao = false;
  bool naoConciliados = false;
  bool centroCusto = false;   // the installation's cost-centre column
  QString titulo;             // the form's caption, in the page header
};

struct ResultadoExtrato {
  SaldoConta final;           // the balances at the end of the period
};

// Prints the account's block on r (which is already started); cabecalho
// prints the page header again after a page eject; avancar moves the
// progress by one day.
ResultadoExtrato ImprimirExtratoConta(tRelSof1& r, int conta, const OpcoesExtrato& o,
                                      const std::function<void()>& cabecalho, const std::function<void()>& avancar);

// "%14.2n" and friends: thousands separators, two decimals, right-aligned.
QString ValorExtrato(Decimal v, int largura);
