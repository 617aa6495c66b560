#include "foundation/sessao/venda_exportada.h"

namespace {
LiberacaoVendaExportada& ConsultaLiberacaoVenda() {
  static LiberacaoVendaExportada consulta;
  return consulta;
}
}  // namespace

void DefinirLiberacaoVendaExportada(LiberacaoVendaExportada consulta) { ConsultaLiberacaoVenda() = std::move(consulta); }

bool LiberouVendaExportada(int CodPed) {
  const LiberacaoVendaExportada& c = ConsultaLiberacaoVenda();
  return c && CodPed > 0 && c(CodPed);
}
