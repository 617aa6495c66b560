#include "shell/exportacao_noturna.h"

#include "foundation/relogio.h"

namespace {
ExportacaoCaixaSilenciosa& Exportacao() {
  static ExportacaoCaixaSilenciosa e;
  return e;
}
bool vExpCaiAut = false;

struct Guarda {
  Guarda() { vExpCaiAut = true; }
  ~Guarda() { vExpCaiAut = false; }
};
}  // namespace

ExportacaoCaixaSilenciosa DefinirExportacaoCaixaSilenciosa(ExportacaoCaixaSilenciosa exportacao) {
  ExportacaoCaixaSilenciosa anterior = std::move(Exportacao());
  Exportacao() = std::move(exportacao);
  return anterior;
}

bool ExportarCaixaNoHorario() {
  if (vExpCaiAut || !Exportacao()) return false;
  if (Relogio::Agora().toString(QStringLiteral("HH:mm")) != QLatin1String("22:30")) return false;
  Guarda g;  // cleared also when the export raises
  Exportacao()();
  return true;
}
