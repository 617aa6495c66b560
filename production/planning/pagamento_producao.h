#pragma once
// The payment of an outsourced cost centre for what it sent on: the pay
// list's rows (one per transfer line, each valued at its own reference's
// unit value in that centre) become one payable of origin 12 with one
// instalment of the selected sum, and every selected transfer points to
// it (Pag 1, DatPag the due date, CodPag).  Deleting the payable in the
// payables form releases the transfers again.
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include "foundation/decimal.h"

struct LinhaPagamentoProducao {
  bool sel = true;
  int codPedPro = 0;
  int codTra = 0;
  QDate datTra;
  Decimal qua;
  Decimal val;          // as the report read it, shown in the list
  int codIteVal = 0;    // the entering transfer item whose unit value prices the row (0: none)
};

// A transfer's items as one reading found them: every item, whatever the
// report's product filters.
struct ItensTransferencia {
  int itens = 0;
  Decimal pecas;
  Decimal valor;   // the items' own quantity times value
  bool operator==(const ItensTransferencia&) const = default;
};

// The items of the transfers, read now, by transfer (a transfer without
// items is absent).
QHash<int, ItensTransferencia> LerItensTransferencias(const QList<int>& transferencias);

struct PagamentoProducao {
  QString vencimento;          // "dd/mm/yyyy" as typed
  QString codFor;              // empty: no supplier
  QList<int> ordens;           // every order of the report run
  QList<LinhaPagamentoProducao> linhas;
  QHash<int, ItensTransferencia> lidos;   // the report run's transfers as it read them
};

// The sum of the selected rows' values and whole pieces.
Decimal ValorSelecionadoPagamento(const QList<LinhaPagamentoProducao>& linhas);
int PecasSelecionadasPagamento(const QList<LinhaPagamentoProducao>& linhas);

// The orders that have more than one unit value for one destination cost
// centre, with that centre, in order.
QList<QPair<int, int>> OrdensComValoresDiferentes(const QList<int>& ordens);

// The whole payment as the button runs it: the checks with their
// messages (a transfer is paid with all its rows or not at all), the
// question, one transaction that locks the selected transfers and refuses
// with the reason when one was deleted or paid at another workstation, has
// items the ticked rows leave out (a product filter of the report) or
// changed since the report read it; the failure message.  The rows are
// paid at the unit values their entering items hold under the lock, which
// another workstation may have changed since the report (a total other than
// the list's is told after the commit; one not above zero refuses, naming
// the transfer).  The list is emptied after every attempt that passed the
// question.  The new payable's code, or 0 when nothing was written.
long long PagarTransferencias(PagamentoProducao& p);
