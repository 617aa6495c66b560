#include "realestate/registers/colunas_lista.h"

#include "foundation/db/dataset.h"

void MostrarColunasLista(TDataSet& ds, const TitulosLista& titulos) {
  for (const auto& f : ds.Fields()) f->Visible = false;
  for (const auto& [campo, titulo] : titulos)
    if (TField* f = ds.FindField(QString::fromLatin1(campo))) {
      f->Visible = true;
      f->DisplayLabel = QString::fromUtf8(titulo);
    }
}
