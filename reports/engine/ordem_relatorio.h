#pragma once
// A report's order chooser: a list whose items are "field|caption", shown
// by their caption (the field stays with the item), moved up and down by
// two buttons that keep the moved item selected; the order clause follows
// the list's order.
#include <QStringList>

class QListWidget;
class QPushButton;

// Fills the list with the items, selects the first and wires the buttons.
void PrepararOrdemRelatorio(QListWidget* lista, const QStringList& itens, QPushButton* sobe, QPushButton* desce);

// "order by" and one line "," + field per item in list order, the first
// comma cut; nothing for an empty list.
QStringList ClausulaOrdemRelatorio(const QListWidget* lista);
