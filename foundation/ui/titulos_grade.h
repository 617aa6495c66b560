#pragma once
// A grid column is never narrower than its title: a title cut to "/encimento"
// or "alor Líquid" tells nothing.
class QTableView;

void AlargarColunasAosTitulos(QTableView& grade);
