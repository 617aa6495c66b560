#pragma once
// The fields of a list kept in memory, declared as a table: name, type,
// size, the grid's title (empty: hidden) and display format.
#include <QString>
#include <cstddef>

#include "foundation/db/dataset.h"

struct CampoLista {
  const char* nome;
  TFieldType tipo;
  int tamanho;
  const char* titulo;          // empty: hidden
  const char* formato = "";
};

// Declares the fields on the data set before it opens.
template <std::size_t N>
void AdicionarCamposLista(TDataSet& lista, const CampoLista (&campos)[N]) {
  for (const CampoLista& c : campos) {
    TField* f = lista.AdicionarCampo(QLatin1String(c.nome), c.tipo, c.tamanho);
    f->DisplayLabel = QString::fromUtf8(c.titulo);
    f->Visible = *c.titulo != 0;
    f->DisplayFormat = QString::fromUtf8(c.formato);
  }
}
