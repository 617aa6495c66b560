#include "masterdata/products/ean13.h"

namespace {
bool SoDigitosEan(const QString& t) {
  for (QChar c : t)
    if (c < u'0' || c > u'9') return false;
  return !t.isEmpty();
}
}  // namespace

int DigitoEan13(const QString& corpo) {
  if (corpo.size() != 12 || !SoDigitosEan(corpo)) return -1;
  int soma = 0;
  // From the left: odd positions weigh 1, even ones 3.
  for (int i = 0; i < 12; ++i) soma += (corpo[i].unicode() - u'0') * (i % 2 == 0 ? 1 : 3);
  return (10 - soma % 10) % 10;
}

bool ReferenciaEan13Valida(const QString& referencia) {
  if (referencia.size() != 13) return true;
  const int digito = DigitoEan13(referencia.left(12));
  return digito >= 0 && referencia[12] == QChar(u'0' + digito);
}

std::optional<QString> Ean13DaReferencia(const QString& referencia) {
  const QString r = referencia.trimmed();
  if (!SoDigitosEan(r) || r.size() > 11) return std::nullopt;
  const QString corpo = u'1' + QString(11 - r.size(), u'0') + r;
  return corpo + QString::number(DigitoEan13(corpo));
}
