#include "foundation/geral/registro_ativo.h"

#include "foundation/db/dataset.h"

const QString kFiltroAtivos = QStringLiteral("(ativo = 1 OR ativo is null)");

void LigarAtivo(TField& ativo) {
  if (ativo.DataType() == TFieldType::ftBoolean)
    ativo.SetAsBoolean(true);
  else
    ativo.SetAsInteger(1);
}
