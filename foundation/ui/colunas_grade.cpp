#include "foundation/ui/colunas_grade.h"

#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/ui/ordem_colunas.h"

namespace {
void AjustarColunasGrade(TDataSet& ds, const std::vector<ColunaGrade>& colunas) {
  for (const ColunaGrade& c : colunas) {
    TField* f = ds.FindField(c.campo);
    if (!f) continue;
    f->Visible = !c.oculta;
    if (!c.titulo.isEmpty()) f->DisplayLabel = c.titulo;
    if (c.largura > 0) f->DisplayWidth = c.largura;
    if (!c.formato.isEmpty()) f->DisplayFormat = c.formato;
  }
}

void ExibirSoColunasGrade(TDataSet& ds, const std::vector<ColunaGrade>& colunas) {
  for (const auto& f : ds.Fields()) f->Visible = false;
  AjustarColunasGrade(ds, colunas);
}

// Applied now when the data set is open, and after every opening.
void AplicarAoAbrir(TDataSet& conjunto, std::vector<ColunaGrade> colunas,
                    void (*aplicar)(TDataSet&, const std::vector<ColunaGrade>&)) {
  auto lista = std::make_shared<const std::vector<ColunaGrade>>(std::move(colunas));
  TDataSet::Evento anterior = conjunto.AfterOpen;
  conjunto.AfterOpen = [anterior, lista, aplicar](TDataSet& ds) {
    if (anterior) anterior(ds);
    aplicar(ds, *lista);
  };
  if (conjunto.Active()) aplicar(conjunto, *lista);
}
}  // namespace

void ExibirColunas(TDataSet& conjunto, std::vector<ColunaGrade> colunas) {
  AplicarAoAbrir(conjunto, std::move(colunas), ExibirSoColunasGrade);
}

void AjustarColunas(TDataSet& conjunto, std::vector<ColunaGrade> colunas) {
  AplicarAoAbrir(conjunto, std::move(colunas), AjustarColunasGrade);
}

void OrdenarColunasConjunto(TDataSet& conjunto, const QStringList& campos) {
  conjunto.setProperty("OrdemColunas", campos);
}

QStringList OrdemColunasConjunto(const TDataSet& conjunto, QStringList visiveis) {
  const QStringList ordem = conjunto.property("OrdemColunas").toStringList();
  QStringList r;
  for (const QString& nome : ordem)
    for (qsizetype i = 0; i < visiveis.size(); ++i)
      if (visiveis[i].compare(nome, Qt::CaseInsensitive) == 0) {
        r << visiveis.takeAt(i);
        break;
      }
  return r + visiveis;
}
