#pragma once
// The exported-sale release: a user with the right confirmed, in this run,
// the reversal of an exported sale, so the receivable of that sale may be
// reversed and deleted although it was exported.  The sales order keeps the
// set of released sales and installs the question here; nothing installed,
// no sale is released.
#include <functional>

using LiberacaoVendaExportada = std::function<bool(int codPed)>;

void DefinirLiberacaoVendaExportada(LiberacaoVendaExportada consulta);
// The sale (PedSai.cod) was released in this run.
bool LiberouVendaExportada(int CodPed);
