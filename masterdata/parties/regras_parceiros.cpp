#include "masterdata/parties/regras_parceiros.h"

#include <algorithm>

Decimal DescontoCascata(Decimal d1, Decimal d2, Decimal d3, Decimal d4) {
  const Decimal cem(100);
  Decimal f = cem;
  for (const Decimal d : {d1, d2, d3, d4}) f = f * (Decimal(1) - d / cem);
  return cem - f;
}

int ProximoCodigoVendedor(int maiorCodigo) { return std::max(maiorCodigo + 1, 50); }

int QuantidadeEtiquetas(const QString& texto) {
  bool ok = false;
  const int n = texto.trimmed().toInt(&ok);
  return ok && n > 0 ? n : 0;
}
