// The key by which the lookup by code compares a field's value.
#include "foundation/db/campo_tipo.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/texto/preencher.h"

// Texts compare upper-cased; integer codes as 13 digits, so that they sort
// and compare as numbers.  Other kinds (dates, decimals) are never searched
// by code: their text is returned as it is.
QString ChaveComparacaoCampo(const TField* campo) {
  switch (campo->DataType()) {
    case TFieldType::ftInteger:
    case TFieldType::ftSmallint:
    case TFieldType::ftAutoInc:
      return CompletarEsquerda(campo->AsInteger(), QStringLiteral("0000000000000"));
    default:
      return CampoDeTexto(campo->DataType()) ? campo->AsString().toUpper() : campo->AsString();
  }
}
