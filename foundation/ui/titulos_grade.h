#pragma once
// A grid column is never narrower than its title: a title cut to "/encimento"
// or "alor Líquid" tells nothing.  The title is measured as it is drawn
// while its column holds the selected row: in bold, where the header
// highlights the selection.
#include <QFont>

class QHeaderView;
class QTableView;

void AlargarColunasAosTitulos(QTableView& grade);

// A column whose width the user saved keeps that width, narrower than its
// title or not: it is his choice.
void MarcarLarguraSalva(QTableView& grade, int coluna);

// The font a header draws a title in when its section is highlighted.
QFont FonteDoTitulo(const QHeaderView& cabecalho);
