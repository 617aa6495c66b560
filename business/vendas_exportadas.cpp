#include "business/vendas_exportadas.h"

#include <QSet>

namespace {
QSet<int>& VendasExportadasAbertas() {
  static QSet<int> vendas;
  return vendas;
}
}  // namespace

void LiberarVendasExportadas(const QList<int>& vendas) {
  for (const int v : vendas) VendasExportadasAbertas().insert(v);
}

bool VendaExportadaLiberada(int codVenda) { return VendasExportadasAbertas().contains(codVenda); }

void EsquecerVendasExportadasLiberadas() { VendasExportadasAbertas().clear(); }
