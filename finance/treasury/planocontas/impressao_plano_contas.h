#pragma once
// The chart-of-accounts report on paper: the detailed listing (one line per
// row, subtotals by the first order field, the requisitions' items) and the
// summary by account level (codes indented by level, optionally one column
// per month or year), each closed by the totals, the balances and the
// totals per bank account and per cost centre.
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include "finance/treasury/planocontas/relatorio_plano_contas.h"

class tRelSof1;

struct OpcoesImpressaoPlano {
  QString titulo;
  QStringList filtros;   // the page header's lines of the filters in use
  QStringList ordem;     // the order fields ("CodPag", "CodSeq", ...), first decides the subtotals
  QString legendaOrdem;  // the first order item's caption
  bool somar = false;
  bool visualizarCentro = false;   // column 45: the cost centre instead of the note
  bool dataPagamento = false;      // column 14: the payment date instead of the emission
  bool exibirItens = false;
  bool saldoInicial = false;
  bool saldoAnterior = false;
  bool verContas = false;
  int nivel = 0;   // "Até o nível:"; 0 every level
  QList<QFont> estilos;   // levels 1 to 6
};

// The column of a summary line's code: the level times the nearest whole
// number to 14 / the font size (halves to the even one), plus 1.
int ColunaNivelPlano(int nivel, int tamanhoFonte);

void ImprimeDetalhadoPlano(tRelSof1& r, ResultadoPlanoContas& res, const OpcoesImpressaoPlano& o);
void ImprimeResumidoPlano(tRelSof1& r, ResultadoPlanoContas& res, const OpcoesImpressaoPlano& o);
