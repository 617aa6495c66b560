#pragma once
// The 80-column listings of the labour commission list: detailed (one
// line per ticked row, whether it is paid, and the total) and summary (the
// totals per employee).
#include <QList>
#include <QString>

#include "sales/reports/commissions/lista_maoobra.h"

class tRelSof1;

struct OpcoesListagemMaoObra {
  QString titulo;          // the form's caption
  bool comPlaca = false;   // some row has a vehicle plate
};

void ImprimirMaoObraDetalhada(tRelSof1& r, const QList<LinhaMaoObra>& marcadas, const OpcoesListagemMaoObra& o);
void ImprimirMaoObraResumida(tRelSof1& r, const QList<TotalMaoObra>& totais, const OpcoesListagemMaoObra& o);
