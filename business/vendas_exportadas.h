#pragma once
// The exported sales a user with the right released in this session.  The
// reversal of an exported sale names the sales it opens (the sale itself,
// or every sale of its grouped receipt); the exported-sale guards of the
// sales forms and of the receivable generation let those sales through,
// and no other.  The log-off empties the set.
#include <QList>

void LiberarVendasExportadas(const QList<int>& vendas);
bool VendaExportadaLiberada(int codVenda);
void EsquecerVendasExportadasLiberadas();
