#include "sales/reports/commissions/valor_comissao.h"

#include "foundation/texto/formato_n.h"

QString TextoValorComissao(const Decimal& v, int largura) {
  return FormatoN(static_cast<long double>(v.ParaDouble()), largura);
}
