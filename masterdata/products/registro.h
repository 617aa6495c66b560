#pragma once
// The dialogs the product register opens by class name: the tick list
// (TmovInsPadMer), the barcode grid (TmovInsCodBar) and the automatic
// returns (TmovDevAut); and the register itself (tcadMer), which the main
// menu opens as "Produtos" and "Insumos".  main() calls this once before the main window opens.
void RegistrarFormulariosProdutos();
// The register's operations kept in files of their own, each behind its
// menu item (operacoes_cadmer.h); main() calls this too.  Removing them
// hides the items again.
void RegistrarOperacoesProdutos();
void RemoverOperacoesProdutos();
