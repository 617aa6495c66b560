#pragma once
// The registers around the product model that the main menu opens by class
// name: sections (tcadTipIns), detail lists (tcadDetMer) and units of
// measure (tcadUniMed).  main() calls this once before the main window opens.
void RegistrarFormulariosImpostos();
