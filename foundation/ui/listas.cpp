#include "foundation/ui/listas.h"

#include <QListWidget>

void SelecionarItemLista(QListWidget* lista, int indice) {
  const int n = lista->count();
  if (n == 0) return;
  lista->setCurrentRow(qBound(0, indice, n - 1));
}

int MoverItemLista(QListWidget* lista, int direcao) {
  const int atual = lista->currentRow();
  if (atual < 0) return -1;
  const int destino = direcao == 1 ? atual - 1 : (direcao == 2 ? atual + 1 : atual);
  if (destino < 0 || destino >= lista->count() || destino == atual) return atual;
  QListWidgetItem* item = lista->takeItem(atual);
  lista->insertItem(destino, item);
  lista->setCurrentRow(destino);
  return destino;
}
