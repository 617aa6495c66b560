#pragma once
// The 132-column listing of a commission list: per ticked row (detailed)
// and the totals per seller with a last line "Total".
#include <QList>
#include <QString>

#include "sales/reports/commissions/lista_comissao.h"

class tRelSof1;

struct OpcoesListagemComissao {
  bool resumida = false;
  bool comValores = true;   // "Imprimir Valores de Comissões"
  bool comCusto = false;    // "Imprimir Custo do Produto"
  QString titulo;           // the form's caption
  QString dataPagamento;    // the text of "Data Pgto:"
  // "v2.1": no payment date nor column, the customer on 40 characters,
  // the totals narrower.
  PoliticaComissao politica = PoliticaComissao::Vendedor2;
};

void ImprimirListagemComissao(tRelSof1& r, const QList<LinhaComissao>& linhas, const OpcoesListagemComissao& o);
