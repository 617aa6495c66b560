#include "production/orders/requisitions/etiquetas_requisicao.h"

#include "business/sql_meu.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/itementry/formato_item.h"

QStringList LinhasEtiquetasRequisicao(int codReqMat) {
  // With a default price table the label shows its price (none when the product is not in it).
  const bool comTabela = TabelaPrecoPadrao != 0;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.codmer, coalesce(i.qua, 0), m.codbar, m.mer, m.uni, "
                     "case when $2 then t.valven else m.valven end, m.codpad, p.padmer, m.codtam, ma.mar, m.codean, "
                     "m.desfor from itereqma i join mercador m on m.cod = i.codmer "
                     "left join padmer p on p.cod = m.codpad left join marca ma on ma.cod = m.codmar "
                     "left join itetabpr t on t.codtabpre = $3 and t.codmer = i.codmer "
                     "where i.codreqmat = $1 order by i.cod"),
      {codReqMat, comTabela, TabelaPrecoPadrao});
  QStringList linhas;
  for (int l = 0; l < r.Linhas(); ++l) {
    const QString preco = r.Nulo(l, 5) ? QString() : FormatarValorItem(QStringLiteral("%10n"), DecimalEm(r, l, 5));
    QStringList campos{TextoEm(r, l, 0), DecimalEm(r, l, 1).Arredondar(0).TextoSimples(), TextoEm(r, l, 2),
                       TextoEm(r, l, 3), TextoEm(r, l, 4), preco};
    for (int c = 6; c <= 11; ++c) campos << QString();
    campos << TextoEm(r, l, 6) << TextoEm(r, l, 7) << TextoEm(r, l, 8) << TextoEm(r, l, 9) << TextoEm(r, l, 10)
           << QString() << QString() << TextoEm(r, l, 11);
    linhas << campos.join(u'\t') + u'\t';
  }
  return linhas;
}
