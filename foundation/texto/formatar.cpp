#include "foundation/texto/formatar.h"

#include "foundation/texto/filtros.h"

namespace {
// Lays the characters of valor over the "9" places of mascara.
QString AplicarMascara(const QString& valor, const QString& mascara) {
  QString r;
  qsizetype i = 0;
  for (QChar m : mascara) r += (m == u'9') ? valor[i++] : m;
  return r;
}
}  // namespace

QString FormatarCpfCnpj(const QString& texto) {
  const QString v = SomenteLetrasNumeros(texto);
  if (v.size() == 11) return AplicarMascara(v, QStringLiteral("999.999.999-99"));
  if (v.size() == 14) return AplicarMascara(v, QStringLiteral("99.999.999/9999-99"));
  return v;
}

QString FormatarTelefone(const QString& texto) {
  const QString v = SomenteNumeros(texto);
  if (v.size() == 10) return AplicarMascara(v, QStringLiteral("99 9999-9999"));
  if (v.size() == 11) return AplicarMascara(v, QStringLiteral("99 99999-9999"));
  return v;
}
