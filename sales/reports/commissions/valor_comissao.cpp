#include "sales/reports/commissions/valor_comissao.h"

#include "foundation/texto/formato_n.h"

QString TextoValorComissao(const Decimal& v, int largura) {
  // Rounded as a decimal first: a commission of four places such as 1.575
  // is not exact in binary and would show 1,57.
  return FormatoN(static_cast<long double>(v.Arredondar(2).ParaDouble()), largura);
}
