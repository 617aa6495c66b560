#pragma once
// The registers around the product model that the main menu opens by class
// name: sections (tcadTipIns), detail lists (tcadDetMer), units of measure
// (tcadUniMed), the tax rules (tcadCFO, tCadImpTax, tcadTriIcm) and the
// tax configuration dialog the document forms create (TMovAltConImp).  main() calls this once before the main window opens.
void RegistrarFormulariosImpostos();
