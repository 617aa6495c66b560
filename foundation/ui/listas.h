#pragma once
// Selecting and moving the items of a list box (a QListWidget).
class QListWidget;

// Selects the item at indice; a negative index selects the first item, one
// beyond the last selects the last.
void SelecionarItemLista(QListWidget* lista, int indice);
// Moves the selected item one place up (direcao 1) or down (direcao 2) and
// keeps it selected; answers its index.  The first item does not go up, the
// last does not go down; with no selection nothing moves (-1).
int MoverItemLista(QListWidget* lista, int direcao);
