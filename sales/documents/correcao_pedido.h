#pragma once
// The one-time correction of an old order table: where `ped` still has the
// column `ValLiq`, every order's `ValBru` takes it and the column goes, in
// one transaction (a new database never has it), and the form's saved
// screen layout is erased; a table without `CodCat` gets it.
void CorrigirTabelaPedido();
