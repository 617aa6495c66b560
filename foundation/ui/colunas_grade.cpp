#include "foundation/ui/colunas_grade.h"

#include <memory>

#include "foundation/db/dataset.h"

namespace {
void AplicarColunasGrade(TDataSet& ds, const std::vector<ColunaGrade>& colunas) {
  for (const auto& f : ds.Fields()) f->Visible = false;
  for (const ColunaGrade& c : colunas) {
    TField* f = ds.FindField(c.campo);
    if (!f) continue;
    f->Visible = true;
    f->DisplayLabel = c.titulo;
    if (c.largura > 0) f->DisplayWidth = c.largura;
    if (!c.formato.isEmpty()) f->DisplayFormat = c.formato;
  }
}
}  // namespace

void ExibirColunas(TDataSet& conjunto, std::vector<ColunaGrade> colunas) {
  auto lista = std::make_shared<const std::vector<ColunaGrade>>(std::move(colunas));
  TDataSet::Evento anterior = conjunto.AfterOpen;
  conjunto.AfterOpen = [anterior, lista](TDataSet& ds) {
    if (anterior) anterior(ds);
    AplicarColunasGrade(ds, *lista);
  };
  if (conjunto.Active()) AplicarColunasGrade(conjunto, *lista);
}
