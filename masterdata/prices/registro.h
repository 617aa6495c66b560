#pragma once
// The forms of price tables and costs, reached by class name: the cost
// recompute (TMovAtuVal), the cost sheet (TmovCusPro) and its register
// (TcadCusMer), the price tables (TcadTabPre).  main() calls this once before the main window opens.
void RegistrarFormulariosPrecos();
