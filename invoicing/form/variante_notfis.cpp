#include "invoicing/form/variante_notfis.h"

const VarianteNotaFiscal& VarianteNotFisNova() {
  static const VarianteNotaFiscal v{QStringLiteral("tCadNotFisNew"), 0, false, QStringLiteral("cod"), true};
  return v;
}

const VarianteNotaFiscal& VarianteNotFisAntiga() {
  static const VarianteNotaFiscal v{QStringLiteral("tCadNotFis"), 100, true, QStringLiteral("c"), false};
  return v;
}
