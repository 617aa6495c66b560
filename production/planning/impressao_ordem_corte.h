#pragma once
// The printout of a cutting order through the report engine, without
// widgets of its own: the item grid pivoted by size into the work grid, one
// item band per reference, colour and unit value with its quantities under
// the size title, each followed by the product's detail sheet, and the
// totals as the screen shows them.
#include "business/formulario_itens.h"

struct DadosImpressaoOrdemCorte : GradesImpressaoItens {
  int CodDetMer = 0;   // the detail sheet of the product printed
};

// The engine's print procedure: runs the whole report (again for each copy
// and from the preview).
void ImprimirOrdemCorte(tRelSof1& motor, const DadosImpressaoOrdemCorte& dados, bool visualizar);
