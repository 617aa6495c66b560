#include "foundation/db/detalhe_pendente.h"

#include "foundation/db/dataset.h"

bool DetalheSemMestre(const TDataSet& detalhe, const QString& campoMestre) {
  if (!detalhe.Active() || !detalhe.Editando()) return false;
  const TField* mestre = detalhe.FindField(campoMestre);
  return mestre && (mestre->IsNull() || mestre->AsString().trimmed().toLongLong() <= 0);
}

void SoltarDetalhe(TDataSet& detalhe, const QString& campoMestre) {
  if (DetalheSemMestre(detalhe, campoMestre))
    detalhe.Cancel();
  else if (detalhe.Active())
    detalhe.CheckBrowseMode();
}
