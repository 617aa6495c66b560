#pragma once
// The nightly cash export: at 22:30 (the program's clock), when the
// installation's nightly export is on, every message the program handles in
// that minute runs the cash export in its silent mode once the previous run
// has ended (the export writes only rows not yet exported).  The export
// itself belongs to the data exchange between branches, which installs it
// here; nothing installed, nothing runs.
#include <functional>

using ExportacaoCaixaSilenciosa = std::function<void()>;
// Installs the export and returns the one installed before.
ExportacaoCaixaSilenciosa DefinirExportacaoCaixaSilenciosa(ExportacaoCaixaSilenciosa exportacao);

// True when the export ran.  A call made while it runs (vExpCaiAut) does
// nothing.
bool ExportarCaixaNoHorario();
