#pragma once
// The printout of a purchase order through the report engine, without
// widgets of its own: the item grid pivoted by size into the work grid, the
// instalments and totals in the start and end bands, one item band per
// reference, colour and unit value with its note cut to the layout's width,
// and, with the option ImpPedSaiOrdSecMer, the items grouped by section.
#include <QString>

#include "business/formulario_itens.h"

struct DadosImpressaoOrdem : GradesImpressaoItens {
  QString condicao;   // the days text beside the instalments
};

// The engine's print procedure: runs the whole report.
void ImprimirOrdem(tRelSof1& motor, const DadosImpressaoOrdem& dados, bool visualizar);

// The supplier's e-mail address (empty without a supplier or address).
QString EmailFornecedorOrdem(int codFor);
