#pragma once
// The settlement of ticked commission rows, in one transaction: per seller
// with a pending total above 0, a `comissao` row with the options in
// effect, unless NaoGerPag a payable (its allocation and instalments) in
// the name of the seller's supplier, and every row of that seller marked
// with the commission's code.  A row marked meanwhile by another
// settlement, or missing, undoes everything.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include "sales/reports/commissions/lista_comissao.h"
#include "sales/reports/commissions/opcoes_comissao.h"

struct PedidoBaixaComissao {
  QList<LinhaComissao> linhas;   // the ticked rows
  OpcoesComissao opcoes;         // those of the list's calculation
  QList<int> dias;               // the term instalments' day offsets
  QDate data;                    // the payment date
  QVariant categoria;            // the payable's company (null: none)
  // "v2.1": no allocation row, the term instalments made even when empty,
  // and on receipts one link per seller and instalment.
  PoliticaComissao politica = PoliticaComissao::Vendedor2;
};

struct ResultadoBaixaComissao {
  bool feita = false;
  QString titulo, texto;         // the failure's message
  long long ultimoPagar = 0;     // the last payable made (0: none)
  QList<int> comissoes;          // the commissions made, by seller code
};

ResultadoBaixaComissao BaixarComissoes(const PedidoBaixaComissao& p);

// The due date of a term instalment: 30, 60 and 90 days move by one, two
// and three whole months of days (the month reached so far each time),
// any other offset by that many days.
QDate VencimentoPrazoComissao(const QDate& data, int dias);
