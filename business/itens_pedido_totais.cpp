// The order's totals from its items, in four-decimal fixed point.
#include "business/itens_pedido_partes.h"
#include "business/sql_meu.h"
#include "foundation/texto/numeros.h"

namespace {
struct AjustesPedidoSai {
  Decimal valJur, porJurPra, valDes, porDesVis, porDesAta, valDesTro, valDesAdi;
};

AjustesPedidoSai LerAjustesPedidoSai(int codPed) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select valjur, porjurpra, valdes, pordesvis, pordesata, valdestro, "
                                                   "valdesadi from pedsai where cod = $1"),
                                    {codPed});
  if (r.Linhas() == 0) return {};
  return {DecimalEm(r, 0, 0), DecimalEm(r, 0, 1), DecimalEm(r, 0, 2), DecimalEm(r, 0, 3),
          DecimalEm(r, 0, 4), DecimalEm(r, 0, 5), DecimalEm(r, 0, 6)};
}
}  // namespace

void RecalcularTotaisPedidoLido(int codPed) {
  const Decimal cem(100);
  const ResultadoPg itens = ExecutarMeu(QStringLiteral("select quaven, valven, porcom from itepedsa where codped = $1 "
                                                       "and codmer between 1 and 247000000 order by codmer, cod"),
                                        {codPed});
  Decimal valBru;
  for (int i = 0; i < itens.Linhas(); ++i) valBru += ArredondarValor(DecimalEm(itens, i, 0) * DecimalEm(itens, i, 1));
  const AjustesPedidoSai a = LerAjustesPedidoSai(codPed);
  const Decimal valLiq = valBru + (a.valJur + valBru * a.porJurPra / cem) -
                         (a.valDes + valBru * a.porDesVis / cem + valBru * a.porDesAta / cem) - a.valDesTro +
                         a.valDesAdi;
  Decimal valCom;
  if (valBru > Decimal::DeBruto(100)) {
    const Decimal f = (valBru - valLiq) / valBru;
    for (int i = 0; i < itens.Linhas(); ++i)
      valCom += DecimalEm(itens, i, 0) * DecimalEm(itens, i, 1) * (Decimal(1) - f) * DecimalEm(itens, i, 2) / cem;
  }
  ExecutarMeu(QStringLiteral("update pedsai set valbru = $2, valliq = $3, valcom = $4 where cod = $1"),
              {codPed, QVariant::fromValue(valBru), QVariant::fromValue(valLiq), QVariant::fromValue(valCom)});
}
