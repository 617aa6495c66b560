#include "foundation/documentos/cpfcnpj.h"

#include <vector>

namespace {
// Modulo 11 over the first pesos.size() digits: 11 - remainder, or 0 when the
// remainder is 0 or 1.
int DigitoModulo11(const QString& digitos, const std::vector<int>& pesos) {
  int soma = 0;
  for (std::size_t i = 0; i < pesos.size(); ++i) soma += (digitos[static_cast<qsizetype>(i)].unicode() - u'0') * pesos[i];
  const int resto = soma % 11;
  return resto < 2 ? 0 : 11 - resto;
}

bool ConferirDigitos(const QString& d, const std::vector<int>& pesos1, const std::vector<int>& pesos2) {
  const qsizetype n = d.size();
  return DigitoModulo11(d, pesos1) == d[n - 2].unicode() - u'0' &&
         DigitoModulo11(d, pesos2) == d[n - 1].unicode() - u'0';
}
}  // namespace

bool ValidarCpfCnpj(const QString& texto) {
  if (texto.isEmpty()) return true;
  QString d = texto;
  d.remove(u'-').remove(u'/').remove(u'.');
  d = d.trimmed();
  for (QChar c : d)
    if (c < u'0' || c > u'9') return false;
  if (d.size() == 11) return ConferirDigitos(d, {10, 9, 8, 7, 6, 5, 4, 3, 2}, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
  if (d.size() == 14)
    return ConferirDigitos(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
  return false;
}
