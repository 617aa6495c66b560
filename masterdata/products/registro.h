#pragma once
// The dialogs the product register opens by class name: the tick list
// (TmovInsPadMer), the barcode grid (TmovInsCodBar) and the automatic
// returns (TmovDevAut).  main() calls this once before the main window opens.
void RegistrarFormulariosProdutos();
