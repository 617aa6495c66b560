#pragma once
// A grid column is never narrower than its title: a title cut to "/encimento"
// or "alor Líquid" tells nothing.
class QTableView;

void AlargarColunasAosTitulos(QTableView& grade);

// A column whose width the user saved keeps that width, narrower than its
// title or not: it is his choice.
void MarcarLarguraSalva(QTableView& grade, int coluna);
